// The lock of an open model or version list: an advisory flock held on the open file, so that a
// second program (or a second project of this one) that opens the same file is told it is in use.
#pragma once

#include <stdexcept>
#include <string>

#include "core/platform/text_file.h"

namespace dravelin {

// The file is locked by someone else: "Soubor %s je otevřen jiným programem".
class EFileLocked : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FileLock {
 public:
  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Opens the file and takes an exclusive lock without waiting. Throws EFileLocked when another
  // holder has it and EFileError when the file cannot be opened; nothing is held then.
  void Acquire(const std::string& path);
  // Closes the file, which drops the lock; nothing when none is held.
  void Release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace dravelin
