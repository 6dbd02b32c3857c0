#pragma once
// Writing files, and the one wording of a file the program cannot write.
//
// A file is written through the name it has, into the file that the name
// opens, as a plain write does: the system follows links under its own
// rules, and the file keeps its other names, owner, group, mode, attributes
// and mount. A write that cannot complete puts back what it overwrote, or
// removes the file it made, and says what the file holds where it cannot.
#include <sys/types.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tamberlo {

// 'Cannot write "Temp1.txt": No space left on device.' for errno `error`.
std::string FileFailure(std::string_view path, int error);

// From then on a write past the file-size limit (ulimit -f) fails with
// EFBIG, which every writer reports and repairs like a full disk, instead of
// ending the process by SIGXFSZ. The program and the benchmark call it first.
void IgnoreFileSizeSignal();

// A file the program cannot write. Whatever else is thrown is a fault of the
// program itself, and no handler may pass it off as a full disk.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// For WriteAt: at the file's own position, for a file that takes no offset (a pipe).
inline constexpr off_t kAtPosition = -1;

// Writes all of `bytes` at `offset`; the bytes that did reach the file are
// counted in `done`. Returns 0 or the error number.
int WriteAt(int fd, std::string_view bytes, off_t offset, size_t& done);

// One file written in place, and how to take it back to what it held: its
// former length and those of its first `kept` bytes that a write may
// overwrite. A file that is not a regular one (a device, a pipe) is written
// plainly, without reading it. Each step returns 0 or the error number.
class InPlaceFile {
 public:
  // `leftover` says what the file may hold when it cannot be taken back.
  InPlaceFile(std::string name, off_t kept, std::string leftover);
  ~InPlaceFile();
  InPlaceFile(const InPlaceFile&) = delete;
  InPlaceFile& operator=(const InPlaceFile&) = delete;

  const std::string& Name() const { return name_; }
  // The length the file had when it was opened.
  off_t Length() const { return length_; }

  // Opens the name for writing as a plain write does, made when missing.
  int Open();
  int Write(std::string_view bytes, off_t offset);
  // The written bytes reach the disk.
  int Sync();
  // Cuts the file to `length` bytes where it is longer; the last step, as
  // the bytes cut off are not kept.
  int CutTo(off_t length);

  // The former bytes back over what was overwritten, the former length, or
  // no file at all where it was made; it asks for no new room on the disk.
  // Returns what the file may hold where that fails, else nothing.
  std::string Undo();

 private:
  // Undo of a file that was there before: what failed, else nothing.
  std::string PutBack();

  std::string name_;
  off_t kept_;
  std::string leftover_;
  int fd_ = -1;
  std::string made_;       // the file this write made, to remove on a failure
  bool regular_ = true;
  int unread_ = 0;         // why the former bytes could not be read; 0 if they were
  bool overwrote_ = false;
  off_t length_ = 0;
  off_t written_ = 0;
  std::string former_;
};

// Makes the file `name` hold exactly `bytes`, in place. On a failure the
// file holds its former bytes, or is gone where this write made it, and
// FileError carries FileFailure(name, errno of the failing call); where it
// cannot be taken back, the message says why and that it may be incomplete.
void WriteWholeFile(const std::string& name, std::string_view bytes);

}  // namespace tamberlo
