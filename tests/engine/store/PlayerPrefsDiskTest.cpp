// The store on a disk that fills up or cannot be written: nothing the player earned is lost, and
// a healthy store is never treated as broken. The disk is a small tmpfs the test mounts (root
// only); without one the tests that need it are skipped.
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/store/PlayerPrefs.h"
#include "tests/engine/store/StoreFixture.h"
#include "tests/support/LogCapture.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

class SmallDiskTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small disk needs root";
    disk_ = dir_ / "disk";
    fs::create_directory(disk_);
    if (mount("tmpfs", disk_.c_str(), "tmpfs", 0, "size=512k,mode=0755") != 0)
      GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno) << ")";
    mounted_ = true;
  }
  // Runs on every path, failed assertions included: the mount never outlives the test.
  void TearDown() override {
    PlayerPrefs::Close();
    if (mounted_) umount2(disk_.c_str(), MNT_DETACH);
    mounted_ = false;
    StoreTest::TearDown();
  }

  fs::path Store() const { return disk_ / "prefs.sqlite"; }
  static void Reopen(const fs::path& file) {
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(file));
  }

  // Takes every free block of the disk.
  void FillDisk() {
    int fd = open((disk_ / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    ASSERT_GE(fd, 0);
    std::vector<char> block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    int error = errno;
    close(fd);
    ASSERT_EQ(error, ENOSPC);
  }
  void FreeDisk() { fs::remove(disk_ / "filler"); }

  void ReadOnlyDisk() {
    ASSERT_EQ(mount(nullptr, disk_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
  }

  // The progress of a player who has won `level` levels.
  static void Win(int level) {
    PlayerPrefs::SetInt("GOLD", level * 100);
    PlayerPrefs::SetString("DataLevel", "{\"displayLevel\":" + std::to_string(level + 1) + "," +
                                            std::string(600, ' ') + "}");
  }
  static void ExpectWon(int level) {
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), level * 100);
    EXPECT_EQ(PlayerPrefs::GetString("DataLevel").substr(0, 18),
              "{\"displayLevel\":" + std::to_string(level + 1));
  }

  fs::path disk_;
  bool mounted_ = false;
};

TEST_F(SmallDiskTest, AFullDiskFreedLaterLosesNothingEvenWhenOnlyCloseIsLeft) {
  ASSERT_TRUE(PlayerPrefs::Open(Store()));
  for (int level = 1; level <= 10; ++level) Win(level);
  FillDisk();
  LogCapture log;
  for (int level = 11; level <= 30; ++level) {
    Win(level);
    ExpectWon(level);  // what the run sees stays right during the outage
  }
  ASSERT_TRUE(log.Contains(LogType::Error, "could not save")) << "the disk never ran full\n"
                                                              << log.Dump();
  FreeDisk();
  PlayerPrefs::Close();  // no write after the space came back: close alone must store them
  EXPECT_FALSE(log.Contains(LogType::Error, "they are lost")) << log.Dump();
  ASSERT_TRUE(PlayerPrefs::Open(Store()));
  ExpectWon(30);
}

TEST_F(SmallDiskTest, TheLogGivesBackItsSpaceWhenTheDiskIsFull) {
  ASSERT_TRUE(PlayerPrefs::Open(Store()));
  Win(1);
  Reopen(Store());  // an established store: its pages are in the main file
  for (int level = 2; level <= 40; ++level) Win(level);  // the log grows by a page a write
  ASSERT_GT(fs::file_size(Store().string() + "-wal"), 100000u);
  FillDisk();
  LogCapture log;
  Win(41);
  EXPECT_FALSE(log.Contains(LogType::Error, "could not save")) << log.Dump();
  PlayerPrefs::Close();
  FreeDisk();
  ASSERT_TRUE(PlayerPrefs::Open(Store()));
  ExpectWon(41);
}

TEST_F(SmallDiskTest, WhatStillCannotBeStoredAtCloseIsNamedAsLost) {
  ASSERT_TRUE(PlayerPrefs::Open(Store()));
  Win(1);
  FillDisk();
  LogCapture log;
  for (int level = 2; level <= 30; ++level) Win(level);
  ASSERT_TRUE(log.Contains(LogType::Error, "could not save")) << log.Dump();
  PlayerPrefs::Close();
  EXPECT_TRUE(log.Contains(LogType::Error, "could not be saved")) << log.Dump();
  EXPECT_TRUE(log.Contains(LogType::Error, "'DataLevel'")) << log.Dump();
}

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A healthy store with a run's progress, closed cleanly: everything is in the main file.
void MakeStore(const fs::path& file) {
  ASSERT_TRUE(PlayerPrefs::Open(file));
  PlayerPrefs::SetInt("GOLD", 4200);
  PlayerPrefs::SetString("DataLevel", "{\"displayLevel\":38}");
  PlayerPrefs::Close();
}

void ExpectReadWithoutWriting(const fs::path& file, const std::function<void()>& afterWrite) {
  std::string bytes = Bytes(file);
  LogCapture log;
  EXPECT_FALSE(PlayerPrefs::Open(file));
  EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 4200) << log.Dump();
  EXPECT_EQ(PlayerPrefs::GetString("DataLevel"), "{\"displayLevel\":38}");
  EXPECT_TRUE(log.Contains(LogType::Warning, "changes made in this run will not be kept"))
      << log.Dump();
  EXPECT_FALSE(log.Contains(LogType::Error, "moved it aside")) << log.Dump();
  PlayerPrefs::SetInt("GOLD", 4300);
  EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 4300) << "the run keeps its changes in memory";
  PlayerPrefs::Close();
  afterWrite();
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos)
        << entry.path();
  EXPECT_TRUE(Bytes(file) == bytes) << "the healthy store was changed";
}

TEST_F(StoreTest, ADirectoryInPlaceOfTheLogLeavesTheStoreReadable) {
  MakeStore(File());
  fs::create_directory(File().string() + "-wal");
  ExpectReadWithoutWriting(File(), [] {});
  EXPECT_TRUE(fs::is_directory(File().string() + "-wal"));
}

TEST_F(SmallDiskTest, AReadOnlyDiskLeavesTheStoreReadable) {
  MakeStore(Store());
  ReadOnlyDisk();
  ExpectReadWithoutWriting(Store(), [] {});
}

TEST_F(SmallDiskTest, AFullDiskAtStartLeavesTheStoreReadable) {
  MakeStore(Store());
  FillDisk();
  ExpectReadWithoutWriting(Store(), [&] { FreeDisk(); });
  ASSERT_TRUE(PlayerPrefs::Open(Store())) << "with room again the store takes writes";
  EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 4200);
}

}  // namespace
}  // namespace eng::test
