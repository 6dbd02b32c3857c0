#include "file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

namespace tamberlo {

namespace {

// Repeats `call`, one read or write of the bytes after the first `done`,
// until `count` bytes are done: 0 or the error number.
template <class Call>
int TransferAll(size_t count, size_t& done, Call call) {
  done = 0;
  while (done < count) {
    const ssize_t n = call(done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n == 0 || errno != EINTR) {
      return n == 0 ? EIO : errno;
    }
  }
  return 0;
}

// Reads `count` bytes at `offset`, all of them or fails: 0 or the error number.
int ReadAt(int fd, char* bytes, size_t count, off_t offset) {
  size_t done = 0;
  return TransferAll(count, done, [&](size_t from) {
    return ::pread(fd, bytes + from, count - from, offset + static_cast<off_t>(from));
  });
}

// Where the system finds the file open at `fd` now; empty where it cannot say.
std::string OpenedPath(int fd) {
  char path[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), path, sizeof path);
  return n > 0 && n < static_cast<ssize_t>(sizeof path) ? std::string(path, static_cast<size_t>(n)) : std::string();
}

std::string Because(const char* failed, int error) { return std::string(failed) + " (" + std::strerror(error) + ")"; }

}  // namespace

int WriteAt(int fd, std::string_view bytes, off_t offset, size_t& done) {
  return TransferAll(bytes.size(), done, [&](size_t from) {
    const char* rest = bytes.data() + from;
    return offset == kAtFileOffset ? ::write(fd, rest, bytes.size() - from)
                                   : ::pwrite(fd, rest, bytes.size() - from, offset + static_cast<off_t>(from));
  });
}

InPlaceFile::InPlaceFile(std::string name, off_t overwritable, std::string unrestoredState)
    : name_(std::move(name)), overwritable_(overwritable), unrestoredState_(std::move(unrestoredState)) {}

InPlaceFile::~InPlaceFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::string InPlaceFile::Failure(int error) const {
  // Opened without waiting, a pipe without a reader says ENXIO, "No such device or address".
  return pipe_ && error == ENXIO ? FileFailure(name_, "No program reads this pipe.") : FileFailure(name_, error);
}

// The name opened as a plain write opens it, but without ever waiting: 0 or
// the error number.
int InPlaceFile::OpenName() {
  struct stat named {};
  pipe_ = ::stat(name_.c_str(), &named) == 0 && S_ISFIFO(named.st_mode);
  if (pipe_) {
    // Opened for reading too, the program would be the pipe's own reader and
    // swallow what it writes; opened to wait, it would hang without one.
    fd_ = ::open(name_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return errno;
    // Writes then wait for a slow reader, as a plain write does.
    return ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK) != 0 ? errno : 0;
  }
  fd_ = ::open(name_.c_str(), O_RDWR | O_CLOEXEC);
  if (fd_ < 0 && errno == EACCES) {  // a file that may be written but not read
    formerUnreadable_ = errno;
    fd_ = ::open(name_.c_str(), O_WRONLY | O_CLOEXEC);
  }
  return fd_ < 0 ? errno : 0;
}

// Makes the file that the name leads to: 0 or the error number.
int InPlaceFile::Create() {
  formerUnreadable_ = 0;
  fd_ = ::open(name_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd_ >= 0) {
    created_ = true;
    createdPath_ = name_;
    return 0;
  }
  if (errno != EEXIST) return errno;
  // Another program made the file meanwhile, or the name is a link to a
  // file not made yet; only the link leaves a plain open finding nothing.
  if (const int error = OpenName(); error != ENOENT) return error;
  fd_ = ::open(name_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) return errno;
  created_ = true;
  createdPath_ = OpenedPath(fd_);
  return 0;
}

int InPlaceFile::Open() {
  int error = OpenName();
  if (error == ENOENT) error = Create();
  if (error != 0) return error;
  struct stat status {};
  if (::fstat(fd_, &status) != 0) return errno;
  regular_ = S_ISREG(status.st_mode);
  if (!regular_ || created_) return 0;
  length_ = status.st_size;
  if (formerUnreadable_ != 0) return 0;
  former_.resize(static_cast<size_t>(std::min(length_, overwritable_)));
  return ReadAt(fd_, former_.data(), former_.size(), 0);
}

int InPlaceFile::Write(std::string_view bytes, off_t offset) {
  size_t done = 0;
  const int error = WriteAt(fd_, bytes, regular_ ? offset : kAtFileOffset, done);
  if (done > 0) {
    overwrote_ = overwrote_ || offset < length_;
    written_ = std::max(written_, offset + static_cast<off_t>(done));
  }
  return error;
}

int InPlaceFile::Sync() {
  // A file system that cannot sync a file (EINVAL) has lost nothing by it.
  return regular_ && ::fsync(fd_) != 0 && errno != EINVAL ? errno : 0;
}

int InPlaceFile::CutTo(off_t length) {
  return regular_ && std::max(length_, written_) > length && ::ftruncate(fd_, length) != 0 ? errno : 0;
}

std::string InPlaceFile::Undo() {
  std::string failed;
  if (created_) {
    failed = RemoveCreated();
  } else if (fd_ >= 0 && written_ > 0) {
    failed = PutBack();
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  created_ = false;
  written_ = 0;
  if (failed.empty()) return {};
  return name_ + " " + failed + " and " + unrestoredState_;
}

std::string InPlaceFile::PutBack() {
  if (!regular_) return "is not a regular file to put back";
  if (overwrote_ && formerUnreadable_ != 0)
    return Because("could not be given its former bytes back, as they could not be read", formerUnreadable_);
  const size_t overwritten = static_cast<size_t>(std::min(written_, static_cast<off_t>(former_.size())));
  size_t done = 0;
  if (const int error = WriteAt(fd_, std::string_view(former_).substr(0, overwritten), 0, done); error != 0)
    return Because("could not be given its former bytes back", error);
  if (written_ > length_ && ::ftruncate(fd_, length_) != 0)
    return Because("could not be cut back to its former length", errno);
  return {};
}

// Removed under the name it has now, should it have been moved, and only
// while that name leads to this very file: another's file there stays.
std::string InPlaceFile::RemoveCreated() {
  struct stat file {}, named {};
  if (::fstat(fd_, &file) != 0) return Because("could not be removed", errno);
  if (file.st_nlink == 0) return {};  // removed already
  std::string path = OpenedPath(fd_);
  if (path.empty()) path = createdPath_;
  if (path.empty()) return "could not be removed (its name could not be found)";
  if (::lstat(path.c_str(), &named) != 0) return Because("could not be removed", errno);
  if (named.st_dev != file.st_dev || named.st_ino != file.st_ino)
    return "could not be removed (another file has taken its name)";
  return ::unlink(path.c_str()) != 0 ? Because("could not be removed", errno) : std::string();
}

void WriteWholeFile(const std::string& name, std::string_view bytes) {
  const off_t size = static_cast<off_t>(bytes.size());
  InPlaceFile file(name, size, "may be incomplete");
  int error = file.Open();
  if (error == 0) error = file.Write(bytes, 0);
  if (error == 0) error = file.Sync();
  if (error == 0) error = file.CutTo(size);
  if (error == 0) return;
  const std::string left = file.Undo();
  throw FileError(file.Failure(error) + (left.empty() ? "" : " " + left + "."));
}

}  // namespace tamberlo
