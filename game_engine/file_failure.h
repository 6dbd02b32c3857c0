#pragma once
// The one wording of a file the program cannot write, and the error that
// carries it to whoever tells the user.
#include <stdexcept>
#include <string>
#include <string_view>

namespace tamberlo {

// 'Cannot write "Temp1.txt": No space left on device.' for errno `error`.
std::string FileFailure(std::string_view path, int error);
// The same with a reason of the program's own, a sentence of its own.
std::string FileFailure(std::string_view path, std::string_view reason);

// From then on a write past the file-size limit (ulimit -f) fails with
// EFBIG, and one into a pipe whose reader has gone with EPIPE, which every
// writer reports and repairs like a full disk, instead of ending the process
// by SIGXFSZ or SIGPIPE. The program and the benchmark call it first.
void IgnoreWriteSignals();

// A file the program cannot write. Whatever else is thrown is a fault of the
// program itself, and no handler may pass it off as a full disk.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tamberlo
