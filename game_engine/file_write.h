#pragma once
// Writing files in place.
//
// A file is written through the name it has, into the file that the name
// opens, as a plain write does: the system follows links under its own
// rules, and the file keeps its other names, owner, group, mode, attributes
// and mount. A write that cannot complete puts back what it overwrote, or
// removes the file it made, and says what the file holds where it cannot.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "file_failure.h"

namespace tamberlo {

// For WriteAt: at the file's own offset, for a file that takes none (a pipe).
inline constexpr off_t kAtFileOffset = -1;

// Writes all of `bytes` at `offset`; the bytes that did reach the file are
// counted in `done`. Returns 0 or the error number.
int WriteAt(int fd, std::string_view bytes, off_t offset, size_t& done);

// One file written in place, and how to take it back to what it held: its
// former length and those of its first `overwritable` bytes that a write
// overwrites. A file that is not a regular one (a device, a pipe) is written
// plainly, without reading it; a pipe that no program reads is refused.
// Each step returns 0 or the error number.
class InPlaceFile {
 public:
  // `unrestoredState` says what the file may hold when it cannot be taken back.
  InPlaceFile(std::string name, off_t overwritable, std::string unrestoredState);
  ~InPlaceFile();
  InPlaceFile(const InPlaceFile&) = delete;
  InPlaceFile& operator=(const InPlaceFile&) = delete;

  const std::string& Name() const { return name_; }
  // The length the file had when it was opened.
  off_t Length() const { return length_; }
  // The message for a step of this file that failed with `error`.
  std::string Failure(int error) const;

  // Opens the name for writing as a plain write does, made when missing.
  int Open();
  int Write(std::string_view bytes, off_t offset);
  // The written bytes reach the disk.
  int Sync();
  // Cuts the file to `length` bytes where it is longer; the last step, as
  // the bytes cut off are not kept.
  int CutTo(off_t length);

  // The former bytes back over what was overwritten, the former length, or
  // no file at all where it was made. The put-back writes over bytes the
  // file has, yet a copy-on-write file system may need room for it too, and
  // then it fails like any other. Returns what the file may hold where the
  // undo fails, else nothing.
  std::string Undo();

 private:
  int OpenName();
  int Create();
  // Undo of a file that was there before, and of one this write made:
  // what failed, else nothing.
  std::string PutBack();
  std::string RemoveCreated();

  std::string name_;
  off_t overwritable_;
  std::string unrestoredState_;
  int fd_ = -1;
  bool created_ = false;     // this write made the file: the undo removes it
  std::string createdPath_;  // where it was made, should the system not say where it is now
  bool regular_ = true;
  bool pipe_ = false;
  int formerUnreadable_ = 0;  // why the former bytes could not be read; 0 if they were
  bool overwrote_ = false;
  off_t length_ = 0;
  off_t written_ = 0;
  std::string former_;
};

// Makes the file `name` hold exactly `bytes`, in place. On a failure the
// file holds its former bytes, or is gone where this write made it, and
// FileError carries the failure of the failing step; where the file cannot
// be taken back, the message says why and that it may be incomplete.
void WriteWholeFile(const std::string& name, std::string_view bytes);

}  // namespace tamberlo
