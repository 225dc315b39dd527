/*
 * Holds the lock through an open descriptor, which is kept only once flock has succeeded.
 */
#include "core/platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/platform/text.h"

namespace dravelin {

namespace {

[[noreturn]] void Fail(const std::string& path, int err) {
  throw EFileError(path + ": " + std::strerror(err));
}

}  // namespace

void FileLock::Acquire(const std::string& path) {
  // Locks belong to each opening, so an old one on this path would block the new.
  Release();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(path, errno);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may change errno.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK)
      throw EFileLocked(FormatMsg("Soubor %s je otevřen jiným programem", {path}));
    Fail(path, err);
  }
  fd_ = fd;
}

void FileLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace dravelin
