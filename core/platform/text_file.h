// Whole files read at once (writing them is safe_write.h's task).
#pragma once

#include <stdexcept>
#include <string>

namespace dravelin {

// A file could not be read or written. what() names the file and the system's reason.
class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// True when path names an existing regular file (a directory is no file).
bool FileExists(const std::string& path);

// The whole file as UTF-8 text (the settings files), a leading byte-order mark dropped. Throws
// EFileError when it cannot be read or is no valid UTF-8 (naming the byte).
std::string ReadUtf8TextFile(const std::string& path);

// The whole content of a file; throws EFileError naming the file on failure.
std::string ReadWholeFile(const std::string& path);

}  // namespace dravelin
