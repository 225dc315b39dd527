// Whole text files in the stored form of the file code page (see codepage.h): read into UTF-8,
// written from UTF-8. Writing goes through a temporary file beside the target and a rename, so a
// failed save never damages the file that was there before.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace dravelin {

// A file could not be read or written. what() names the file and the system's reason.
class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// True when path names an existing regular file (a directory is no file).
bool FileExists(const std::string& path);

// The whole file decoded with DecodeStoredText. Throws EFileError when it cannot be read.
std::string ReadStoredTextFile(const std::string& path);

// Replaces the file with EncodeStoredText(text). Throws EFileError when it cannot be written; the
// previous file then stays as it was.
void WriteStoredTextFile(const std::string& path, std::string_view text);

}  // namespace dravelin
