// Replacing files: the name never goes missing, special files and links are written where they
// lead, mode and owner survive, read-only files are refused, and stale temporary files go.
#include "core/platform/safe_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/temp_dir.h"

namespace dravelin {
namespace {

using testing::TempDir;

struct stat StatOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

std::string BakOf(const std::string& path) {
  return path + ".bak";
}

TEST(SafeWrite, TheNameNeverGoesMissingAndTheBackupIsTheOldFile) {
  TempDir dir;
  const std::string file = dir.File("m.dmx");
  WriteFileSafely(file, "first");
  const ino_t first = StatOf(file).st_ino;
  WriteFileSafely(file, "second", {BakOf, false});
  EXPECT_EQ(ReadWholeFile(file), "second");
  EXPECT_EQ(ReadWholeFile(BakOf(file)), "first");
  EXPECT_EQ(StatOf(BakOf(file)).st_ino, first);  // the old file itself, not a copy

  // a reader polling the name while saves replace it must always find it
  std::atomic<bool> done{false};
  std::atomic<int> missing{0};
  std::thread reader([&] {
    struct stat st {};
    while (!done)
      if (::stat(file.c_str(), &st) != 0) ++missing;
  });
  for (int i = 0; i < 100; ++i) WriteFileSafely(file, std::to_string(i), {BakOf, false});
  done = true;
  reader.join();
  EXPECT_EQ(missing, 0);
}

TEST(SafeWrite, ModeAndOwnerSurviveAndReadOnlyFilesAreRefused) {
  TempDir dir;
  const std::string file = dir.File("private.dm2");
  WriteFileSafely(file, "a");
  ::chmod(file.c_str(), 0600);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(file.c_str(), 4321, 4322), 0);
  }
  WriteFileSafely(file, "b");
  EXPECT_EQ(StatOf(file).st_mode & 07777, 0600u);
  if (root) {
    EXPECT_EQ(StatOf(file).st_uid, 4321u);
    EXPECT_EQ(StatOf(file).st_gid, 4322u);
  }

  ::chmod(file.c_str(), 0444);
  EXPECT_TRUE(IsReadOnlyFile(file));  // even for the superuser
  EXPECT_THROW(WriteFileSafely(file, "c"), EFileReadOnly);
  EXPECT_EQ(ReadWholeFile(file), "b");
  WriteFileSafely(file, "c", {nullptr, true});
  EXPECT_EQ(ReadWholeFile(file), "c");
  EXPECT_EQ(StatOf(file).st_mode & 07777, 0444u);
}

TEST(SafeWrite, LinksAreFollowedToTheRealFile) {
  TempDir dir;
  std::filesystem::create_directories(dir.File("real"));
  const std::string real = dir.File("real/m.dm2");
  WriteFileSafely(real, "old");
  ::chmod(real.c_str(), 0640);
  ASSERT_EQ(::symlink("real/m.dm2", dir.File("near").c_str()), 0);    // relative
  ASSERT_EQ(::symlink(dir.File("near").c_str(), dir.File("far").c_str()), 0);  // a chain
  WriteFileSafely(dir.File("far"), "new", {BakOf, false});
  EXPECT_TRUE(S_ISLNK(StatOf(dir.File("far")).st_mode));
  EXPECT_TRUE(S_ISLNK(StatOf(dir.File("near")).st_mode));
  EXPECT_EQ(ReadWholeFile(real), "new");
  EXPECT_EQ(StatOf(real).st_mode & 07777, 0640u);
  EXPECT_EQ(ReadWholeFile(BakOf(real)), "old");  // beside the real file
  EXPECT_FALSE(std::filesystem::exists(dir.File("far.bak")));

  ASSERT_EQ(::symlink("made-by-save", dir.File("dangling").c_str()), 0);
  WriteFileSafely(dir.File("dangling"), "x");
  EXPECT_EQ(ReadWholeFile(dir.File("made-by-save")), "x");

  ASSERT_EQ(::symlink("loop", dir.File("loop").c_str()), 0);
  EXPECT_THROW(WriteFileSafely(dir.File("loop"), "x"), EFileError);
}

TEST(SafeWrite, SpecialFilesAreWrittenInPlace) {
  TempDir dir;
  // a pipe: the reader gets the content and the pipe stays a pipe
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = ReadWholeFile(fifo); });
  WriteFileSafely(fifo, "through the pipe", {BakOf, false});
  reader.join();
  EXPECT_EQ(received, "through the pipe");
  EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));
  EXPECT_FALSE(std::filesystem::exists(BakOf(fifo)));

  // a descriptor's name reaches the descriptor: a shell's "-o /dev/stdout >> log" appends
  const std::string log = dir.File("log");
  WriteFileSafely(log, "start;");
  const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(fd, 0);
  const ino_t inode = StatOf(log).st_ino;
  WriteFileSafely("/dev/fd/" + std::to_string(fd), "more", {BakOf, false});
  ::close(fd);
  EXPECT_EQ(ReadWholeFile(log), "start;more");
  EXPECT_EQ(StatOf(log).st_ino, inode);

  // a character device (a copy of the null device where this user may make one)
  const std::string null = dir.File("null");
  if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    WriteFileSafely(null, "gone", {BakOf, false});
    EXPECT_TRUE(S_ISCHR(StatOf(null).st_mode));
    EXPECT_FALSE(std::filesystem::exists(BakOf(null)));
  }
  EXPECT_THROW(WriteFileSafely(dir.path(), "x"), EFileError);  // a folder
}

TEST(SafeWrite, StaleTemporaryFilesOfKilledSavesAreRemoved) {
  TempDir dir;
  auto make_temp = [&](const std::string& name, bool old) {
    std::ofstream(dir.File(name)) << "partial";
    if (old) {
      const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
      ::utimensat(AT_FDCWD, dir.File(name).c_str(), times, 0);
    }
  };
  make_temp(".dravelin-save-killed", true);
  make_temp(".dravelin-save-running", true);
  make_temp(".dravelin-save-fresh", false);
  make_temp(".other-hidden", true);
  const int running = ::open(dir.File(".dravelin-save-running").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(running, LOCK_EX), 0);  // a save in progress elsewhere
  WriteFileSafely(dir.File("m.dmx"), "model");
  ::close(running);
  EXPECT_FALSE(std::filesystem::exists(dir.File(".dravelin-save-killed")));
  EXPECT_TRUE(std::filesystem::exists(dir.File(".dravelin-save-running")));
  EXPECT_TRUE(std::filesystem::exists(dir.File(".dravelin-save-fresh")));
  EXPECT_TRUE(std::filesystem::exists(dir.File(".other-hidden")));
}

}  // namespace
}  // namespace dravelin
