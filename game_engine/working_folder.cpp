#include "working_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace tamberlo {

void ClaimWorkingFolder(std::string_view advice) {
  static int claim = -1;  // held open for as long as the process lives
  if (claim >= 0) ::close(claim);
  claim = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (claim < 0 || ::flock(claim, LOCK_EX | LOCK_NB) == 0) return;
  const int error = errno;
  ::close(claim);
  claim = -1;
  if (error != EWOULDBLOCK) return;
  std::error_code unknown;
  // The holder is not known: Tamberlo, a benchmark or any program that locks folders.
  throw FolderInUse("Another program is using the folder \"" + std::filesystem::current_path(unknown).string() +
                    "\". " + std::string(advice));
}

}  // namespace tamberlo
