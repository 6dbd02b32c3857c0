#include "file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <utility>

namespace tamberlo {

namespace {

// Repeats `call`, one read or write of the bytes after the first `done`,
// until `count` bytes are done: 0 or the error number.
template <class Call>
int AllOf(size_t count, size_t& done, Call call) {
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
  return AllOf(count, done, [&](size_t from) {
    return ::pread(fd, bytes + from, count - from, offset + static_cast<off_t>(from));
  });
}

// Where the system found the file open at `fd`; empty where it cannot say.
std::string OpenedPath(int fd) {
  char path[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), path, sizeof path);
  return n > 0 && n < static_cast<ssize_t>(sizeof path) ? std::string(path, static_cast<size_t>(n)) : std::string();
}

std::string Because(const char* failed, int error) { return std::string(failed) + " (" + std::strerror(error) + ")"; }

}  // namespace

std::string FileFailure(std::string_view path, int error) {
  std::string text = "Cannot write \"";
  text.append(path);
  text += "\": ";
  text += std::strerror(error != 0 ? error : EIO);
  text += '.';
  return text;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

int WriteAt(int fd, std::string_view bytes, off_t offset, size_t& done) {
  return AllOf(bytes.size(), done, [&](size_t from) {
    const char* rest = bytes.data() + from;
    return offset == kAtPosition ? ::write(fd, rest, bytes.size() - from)
                                 : ::pwrite(fd, rest, bytes.size() - from, offset + static_cast<off_t>(from));
  });
}

InPlaceFile::InPlaceFile(std::string name, off_t kept, std::string leftover)
    : name_(std::move(name)), kept_(kept), leftover_(std::move(leftover)) {}

InPlaceFile::~InPlaceFile() {
  if (fd_ >= 0) ::close(fd_);
}

int InPlaceFile::Open() {
  fd_ = ::open(name_.c_str(), O_RDWR | O_CLOEXEC);
  if (fd_ < 0 && errno == EACCES) {  // a file that may be written but not read
    unread_ = errno;
    fd_ = ::open(name_.c_str(), O_WRONLY | O_CLOEXEC);
  }
  if (fd_ < 0 && errno == ENOENT) {
    unread_ = 0;
    fd_ = ::open(name_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      made_ = name_;
    } else if (errno == EEXIST) {  // a link to a file not made yet
      fd_ = ::open(name_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
      if (fd_ >= 0) made_ = OpenedPath(fd_);
    }
  }
  if (fd_ < 0) return errno;
  struct stat status {};
  if (::fstat(fd_, &status) != 0) return errno;
  regular_ = S_ISREG(status.st_mode);
  if (!regular_ || !made_.empty()) return 0;
  length_ = status.st_size;
  if (unread_ != 0) return 0;
  former_.resize(static_cast<size_t>(std::min(length_, kept_)));
  return ReadAt(fd_, former_.data(), former_.size(), 0);
}

int InPlaceFile::Write(std::string_view bytes, off_t offset) {
  size_t done = 0;
  const int error = WriteAt(fd_, bytes, regular_ ? offset : kAtPosition, done);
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
  if (!made_.empty()) {
    if (::unlink(made_.c_str()) != 0) failed = Because("could not be removed", errno);
  } else if (fd_ >= 0 && written_ > 0) {
    failed = PutBack();
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  made_.clear();
  written_ = 0;
  if (failed.empty()) return {};
  return name_ + " " + failed + " and " + leftover_;
}

std::string InPlaceFile::PutBack() {
  if (!regular_) return "is not a regular file to put back";
  if (overwrote_ && unread_ != 0)
    return Because("could not be given its former bytes back, as they could not be read", unread_);
  const size_t overwritten = static_cast<size_t>(std::min(written_, static_cast<off_t>(former_.size())));
  size_t done = 0;
  if (const int error = WriteAt(fd_, std::string_view(former_).substr(0, overwritten), 0, done); error != 0)
    return Because("could not be given its former bytes back", error);
  if (written_ > length_ && ::ftruncate(fd_, length_) != 0)
    return Because("could not be cut back to its former length", errno);
  return {};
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
  throw FileError(FileFailure(name, error) + (left.empty() ? "" : " " + left + "."));
}

}  // namespace tamberlo
