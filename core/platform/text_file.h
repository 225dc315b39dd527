// Whole files: read at once, and written through a temporary file beside the target and a rename,
// so a failed save never damages the file that was there before.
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
// Replaces the file with the content without ever leaving a damaged file: writes a temporary file
// in the same folder, flushes it to disk, renames the old file to backup (when backup is not
// empty and the file exists; an older backup is replaced), then renames the temporary file into
// place. Throws EFileError when any step fails or path names a folder; the old file then stays
// where it was and the temporary file is removed.
void WriteFileSafely(const std::string& path, const std::string& content,
                     const std::string& backup);


}  // namespace dravelin
