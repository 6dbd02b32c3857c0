/*
 * Builds the message for a file that cannot be written, from an errno or the program's own reason,
 * and ignores write signals.
 */
#include "file_failure.h"

#include <cerrno>
#include <csignal>
#include <cstring>

namespace tamberlo {

std::string FileFailure(std::string_view path, int error) {
  // An error number of 0 is reported as EIO.
  return FileFailure(path, std::string(std::strerror(error != 0 ? error : EIO)) + '.');
}

std::string FileFailure(std::string_view path, std::string_view reason) {
  std::string text = "Cannot write \"";
  text.append(path);
  text += "\": ";
  text.append(reason);
  return text;
}

void IgnoreWriteSignals() {
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace tamberlo
