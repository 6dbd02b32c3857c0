#include "working_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace tamberlo {

void ClaimWorkingFolder() {
  static int claim = -1;  // held open for as long as the process lives
  if (claim >= 0) ::close(claim);
  claim = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (claim < 0 || ::flock(claim, LOCK_EX | LOCK_NB) == 0) return;
  const int error = errno;
  ::close(claim);
  claim = -1;
  if (error != EWOULDBLOCK) return;
  std::error_code unknown;
  throw FolderInUse("Another Tamberlo is using the folder \"" + std::filesystem::current_path(unknown).string() +
                    "\". Start this one in a folder of its own, so that neither spoils the other's files.");
}

}  // namespace tamberlo
