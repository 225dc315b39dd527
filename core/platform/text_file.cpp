#include "core/platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/platform/codepage.h"
#include "core/platform/huge_pages.h"

namespace dravelin {

namespace {

[[noreturn]] void Fail(const char* what, const std::string& path, int err) {
  throw EFileError(std::string(what) + " \"" + path + "\": " + std::strerror(err));
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool FileExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string ReadUtf8TextFile(const std::string& path) {
  struct stat st {};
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
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    content.reserve(static_cast<size_t>(st.st_size));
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
  content.resize(size);
  return content;
}

void WriteFileSafely(const std::string& path, const std::string& content,
                     const std::string& backup) {
  // a folder of that name would be renamed to the backup and a file put in its place
  struct stat target {};
  if (::stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode))
    Fail("Cannot write", path, EISDIR);
  std::string temp = FolderOf(path) + "/.dravelin-save-XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) Fail("Cannot write", path, errno);
  temp = name.data();
  auto fail_and_remove = [&](int err) {
    ::close(fd);
    ::unlink(temp.c_str());
    Fail("Cannot write", path, err);
  };
  for (size_t done = 0; done < content.size();) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail_and_remove(errno);
    }
    done += static_cast<size_t>(n);
  }
  // mkstemp makes the file readable by its owner only; a model file gets the usual permissions
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(fd, 0666 & ~mask) != 0 || ::fsync(fd) != 0) fail_and_remove(errno);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    Fail("Cannot write", path, err);
  }
  const bool backed_up = !backup.empty() && ::access(path.c_str(), F_OK) == 0;
  if (backed_up) {
    ::unlink(backup.c_str());
    if (::rename(path.c_str(), backup.c_str()) != 0) {
      const int err = errno;
      ::unlink(temp.c_str());
      Fail("Cannot write", path, err);
    }
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    if (backed_up) ::rename(backup.c_str(), path.c_str());  // put the old file back
    Fail("Cannot write", path, err);
  }
}

}  // namespace dravelin
