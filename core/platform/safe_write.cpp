#include "core/platform/safe_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <vector>

namespace dravelin {

namespace {

// Temporary files of a save are named so; a save holds a lock on its own while it runs.
constexpr char kTempPrefix[] = ".dravelin-save-";
// An unlocked temporary file older than this was left by a save that was killed.
constexpr time_t kStaleSeconds = 60;
// As the kernel, a chain of more links than this is a loop.
constexpr int kMaxLinks = 40;

[[noreturn]] void Fail(const std::string& path, int err) {
  throw EFileError("Cannot write \"" + path + "\": " + std::strerror(err));
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Names under which the kernel hands out a descriptor of this process: writing them must reach
// that descriptor's file, pipe or terminal, not a file put in the name's place.
bool NamesDescriptor(const std::string& path) {
  return path.starts_with("/proc/") || path.starts_with("/dev/fd/");
}

struct Target {
  std::string path;  // the real place of the file, or the name to open when direct
  bool direct;       // written through the name instead of replaced
};

// Follows symbolic links to the file they name, which may not exist yet.
Target Resolve(const std::string& path) {
  std::string p = path;
  for (int hops = 0;; ++hops) {
    if (NamesDescriptor(p)) return {path, true};
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {p, false};
    if (hops == kMaxLinks) Fail(path, ELOOP);
    std::vector<char> link(PATH_MAX + 1);
    const ssize_t n = ::readlink(p.c_str(), link.data(), link.size() - 1);
    if (n < 0) Fail(path, errno);
    const std::string to(link.data(), static_cast<size_t>(n));
    p = to.starts_with('/') ? to : FolderOf(p) + "/" + to;
  }
}

bool IsReadOnly(const struct stat& st, const std::string& path) {
  return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// Writes all of data; returns 0 or the error number.
int WriteAll(int fd, const std::string& data) {
  for (size_t done = 0; done < data.size();) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<size_t>(n);
  }
  return 0;
}

void WriteDirectly(const std::string& path, const std::string& content) {
  // appending keeps what a shell's ">>" or an earlier writer of the descriptor put there
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) Fail(path, errno);
  const int err = WriteAll(fd, content);
  if (::close(fd) != 0 && err == 0) Fail(path, errno);
  if (err != 0) Fail(path, err);
}

void RemoveStaleTemps(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int dfd = ::dirfd(dir);
  const time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    if (std::strncmp(entry->d_name, kTempPrefix, sizeof kTempPrefix - 1) != 0) continue;
    const int fd = ::openat(dfd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    const bool stale = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                       now - st.st_mtime > kStaleSeconds && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (stale) ::unlinkat(dfd, entry->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
}

// Makes backup hold the file's present content: a second name of the same file, or a copy where
// the file system has no hard links.
void KeepBackup(const std::string& real, const std::string& backup, const struct stat& old) {
  if (::unlink(backup.c_str()) != 0 && errno != ENOENT) Fail(backup, errno);
  if (::link(real.c_str(), backup.c_str()) == 0) return;
  const std::string content = ReadWholeFile(real);
  const int fd = ::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, old.st_mode & 0777);
  if (fd < 0) Fail(backup, errno);
  int err = WriteAll(fd, content);
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  ::close(fd);
  if (err != 0) {
    ::unlink(backup.c_str());
    Fail(backup, err);
  }
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems cannot sync a folder; the rename stands either way
  ::close(fd);
}

// Replaces (or creates) the regular file real; old is its status when it exists.
void ReplaceFile(const std::string& path, const std::string& real, const std::string& content,
                 const struct stat* old, const WriteOptions& options) {
  const std::string folder = FolderOf(real);
  RemoveStaleTemps(folder);
  std::string temp = folder + "/" + kTempPrefix + "XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) Fail(path, errno);
  temp = name.data();
  ::flock(fd, LOCK_EX);  // tells other saves' clean-up that this file is in use
  try {
    if (const int err = WriteAll(fd, content)) Fail(path, err);
    mode_t mode;
    if (old) {
      // a change of owner clears set-id bits, so the mode comes after it
      if (::fchown(fd, old->st_uid, old->st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
      mode = old->st_mode & 07777;
    } else {
      const mode_t mask = ::umask(0);
      ::umask(mask);
      mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) Fail(path, errno);
    if (old && options.backup_name) {
      const std::string backup = options.backup_name(real);
      if (!backup.empty()) KeepBackup(real, backup, *old);
    }
    if (::rename(temp.c_str(), real.c_str()) != 0) Fail(path, errno);
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  SyncFolder(folder);
  ::close(fd);
}

}  // namespace

bool IsReadOnlyFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && IsReadOnly(st, path);
}

void WriteFileSafely(const std::string& path, const std::string& content,
                     const WriteOptions& options) {
  const Target target = Resolve(path);
  if (target.direct) return WriteDirectly(target.path, content);
  struct stat st {};
  if (::stat(target.path.c_str(), &st) != 0) return ReplaceFile(path, target.path, content, nullptr, options);
  if (S_ISDIR(st.st_mode)) Fail(path, EISDIR);
  if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) return WriteDirectly(path, content);
  if (!S_ISREG(st.st_mode)) throw EFileError("Cannot write \"" + path + "\": not a regular file");
  if (!options.replace_read_only && IsReadOnly(st, target.path))
    throw EFileReadOnly("Cannot write \"" + path + "\": the file is read-only");
  ReplaceFile(path, target.path, content, &st, options);
}

}  // namespace dravelin
