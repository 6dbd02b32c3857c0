#pragma once
// A fault for tests: a call fails where no full disk can make it fail, or
// the repair after a first fault fails too. While a count is set, the call
// it names fails with `error` at that use from now on (1: the next one),
// after `meanwhile` has done what another program might do just then.
// Include this in one source file of a test program only: it takes the
// place of these calls for the whole program.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace failing_calls {

inline int ftruncateAt = 0, pwriteAt = 0, unlinkAt = 0, fsyncAt = 0, readlinkAt = 0;
inline int error = EIO;  // the errno of every failing call
inline void (*meanwhile)() = nullptr;

inline bool Fails(int& at) {
  if (at <= 0 || --at > 0) return false;
  if (meanwhile) std::exchange(meanwhile, nullptr)();
  errno = error;
  return true;
}

template <class Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace failing_calls

extern "C" int ftruncate(int fd, off_t length) noexcept {
  static const auto real = failing_calls::Real<int (*)(int, off_t)>("ftruncate");
  return failing_calls::Fails(failing_calls::ftruncateAt) ? -1 : real(fd, length);
}

extern "C" ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
  static const auto real = failing_calls::Real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  return failing_calls::Fails(failing_calls::pwriteAt) ? -1 : real(fd, bytes, count, offset);
}

extern "C" int unlink(const char* path) noexcept {
  static const auto real = failing_calls::Real<int (*)(const char*)>("unlink");
  return failing_calls::Fails(failing_calls::unlinkAt) ? -1 : real(path);
}

extern "C" int fsync(int fd) {
  static const auto real = failing_calls::Real<int (*)(int)>("fsync");
  return failing_calls::Fails(failing_calls::fsyncAt) ? -1 : real(fd);
}

extern "C" ssize_t readlink(const char* path, char* bytes, size_t size) noexcept {
  static const auto real = failing_calls::Real<ssize_t (*)(const char*, char*, size_t)>("readlink");
  return failing_calls::Fails(failing_calls::readlinkAt) ? -1 : real(path, bytes, size);
}
