/*
 * Reads a file into one string with POSIX calls and reports failures as EFileError with the
 * system's reason. ReadWholeFile does the reading and leaves the bytes as they are;
 * ReadUtf8TextFile wraps it for text, dropping a byte-order mark and refusing bytes that are not
 * UTF-8.
 */
#include "core/platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/platform/codepage.h"
#include "core/platform/huge_pages.h"

namespace dravelin {

namespace {

[[noreturn]] void Fail(const char* what, const std::string& path, int err) {
  throw EFileError(std::string(what) + " \"" + path + "\": " + std::strerror(err));
}

}  // namespace

bool FileExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string ReadUtf8TextFile(const std::string& path) {
  struct stat st {};
  // Tested beforehand because open accepts a folder for reading.
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) Fail("Cannot read", path, EISDIR);
  std::string text = ReadWholeFile(path);
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  const size_t bad = FirstInvalidUtf8(text);
  if (bad != std::string::npos)
    throw EFileError("Cannot read \"" + path + "\": no UTF-8 text at byte " + std::to_string(bad));
  return text;
}

std::string ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail("Cannot open", path, errno);
  std::string content;
  struct stat st {};
  // The size is just a hint. A file that reports 0, as many under /proc do, comes entirely through
  // the spill buffer.
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    content.reserve(static_cast<size_t>(st.st_size));
    // Called between reserve and resize, since resize is what first fills the memory.
    PreferHugePages(content.data(), content.capacity());
    content.resize(content.capacity());
  }
  // Read straight into the string while it has room; what a file that grew since fstat holds
  // beyond that comes through the spill buffer.
  size_t size = 0;
  char spill[1 << 16];
  for (;;) {
    const bool room = size < content.size();
    const ssize_t n = room ? ::read(fd, content.data() + size, content.size() - size)
                           : ::read(fd, spill, sizeof spill);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved before close, which may change errno.
      const int err = errno;
      ::close(fd);
      Fail("Cannot read", path, err);
    }
    if (room) {
      size += static_cast<size_t>(n);
    } else {
      content.append(spill, static_cast<size_t>(n));
      size = content.size();
    }
  }
  ::close(fd);
  // Removes the filler behind the last byte read, as the capacity may exceed the file's length.
  content.resize(size);
  return content;
}

}  // namespace dravelin
