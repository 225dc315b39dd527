#include "core/platform/text_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/platform/codepage.h"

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

std::string ReadStoredTextFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) Fail("Cannot read", path, EISDIR);
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("Cannot open", path, errno);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) Fail("Cannot read", path, errno);
  return DecodeStoredText(bytes.str());
}

void WriteStoredTextFile(const std::string& path, std::string_view text) {
  const std::string stored = EncodeStoredText(text);
  const std::string temp = path + ".tmp~";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) Fail("Cannot create", temp, errno);
    out.write(stored.data(), static_cast<std::streamsize>(stored.size()));
    out.flush();
    if (!out) {
      const int err = errno;
      std::remove(temp.c_str());
      Fail("Cannot write", temp, err);
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    std::remove(temp.c_str());
    Fail("Cannot replace", path, err);
  }
}

}  // namespace dravelin
