// Replacing a file's content so that the name always holds either the old or the new content,
// whatever happens, and nothing about the file changes that the writer did not ask for: its mode,
// owner, links and kind stay as they were.
#pragma once

#include <functional>
#include <string>

#include "core/platform/text_file.h"

namespace dravelin {

// The file is read-only and replacing it was not allowed.
class EFileReadOnly : public EFileError {
 public:
  using EFileError::EFileError;
};

struct WriteOptions {
  // The name of the backup of a replaced file, given the file's real path (symbolic links
  // followed); no function, or an empty name, makes no backup.
  std::function<std::string(const std::string&)> backup_name;
  // Replace a file that has no write permission; its mode stays read-only.
  bool replace_read_only = false;
};

// True when path (links followed) is an existing regular file that has no write permission bit
// or that this process may not write. The superuser's access rights do not count, so a file
// marked read-only is read-only for every user.
bool IsReadOnlyFile(const std::string& path);

// Writes content to path:
// - an existing regular file (reached through symbolic links or not) is replaced at its real
//   place by a temporary file written beside it, given the old file's mode and (where allowed)
//   owner, flushed to disk and renamed over it in one step, and the folder is flushed; the old
//   file becomes the backup (a hard link, or a copy where links are not possible) before that;
// - a new file is created the same way, with the usual permissions;
// - a character device or a pipe, and a name of one of this process's descriptors
//   (/dev/stdout, /dev/fd/N, /proc/.../fd/N), is written directly and never renamed away;
// - a folder, a block device or a socket is refused.
// Temporary files a killed save left in the folder (unlocked, older than a minute) are removed.
// Throws EFileReadOnly for a read-only file unless options allow replacing it, and EFileError
// when any step fails; the old file is then untouched and the temporary file is removed.
void WriteFileSafely(const std::string& path, const std::string& content,
                     const WriteOptions& options = {});

}  // namespace dravelin
