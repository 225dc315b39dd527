// The lock of an open model or version list: an advisory flock held on the open file, so that a
// second program (or a second project of this one) that opens the same file is told it is in use.
#pragma once

#include <stdexcept>
#include <string>

namespace dravelin {

// The file is locked by someone else: "Soubor %s je otevřen jiným programem".
class EFileLocked : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file could not be opened, read, written or renamed; what() names the file and the
// system's reason.
class EFileError : public std::runtime_error {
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

// The whole content of a file; throws EFileError naming the file on failure.
std::string ReadWholeFile(const std::string& path);
// Replaces the file with the content without ever leaving a damaged file: writes a temporary file
// in the same folder, flushes it to disk, renames the old file to backup (when backup is not
// empty and the file exists; an older backup is replaced), then renames the temporary file into
// place. Throws EFileError when any step fails; the old file then stays where it was and the
// temporary file is removed.
void WriteFileSafely(const std::string& path, const std::string& content,
                     const std::string& backup);

}  // namespace dravelin
