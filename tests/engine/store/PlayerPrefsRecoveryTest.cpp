// A store file that cannot be used is moved aside and kept; the game goes on with a fresh one.
#include <sqlite3.h>

#include <functional>
#include <random>
#include <vector>

#include "engine/store/PlayerPrefs.h"
#include "tests/engine/store/StoreFixture.h"
#include "tests/support/LogCapture.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// The same seed gives the same bytes on each run, and different seeds keep the main file and its
// sidecars distinguishable.
std::string Garbage(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (auto& b : bytes) b = static_cast<char>(random() & 0xff);
  return bytes;
}

// Counts one entry per file moved aside: the -wal and -shm files that travel with it are skipped.
// A moved directory counts as well.
std::vector<fs::path> BrokenCopies(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    auto name = entry.path().filename().string();
    if (name.starts_with("prefs.sqlite.broken-") && !name.ends_with("-wal") &&
        !name.ends_with("-shm"))
      found.push_back(entry.path());
  }
  return found;
}

class StoreRecoveryTest : public StoreTest {
 protected:
  // A real store of several pages, closed cleanly so that it is all in the main file.
  void MakeHealthyStore() {
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    // 300 values of 200 characters make 60,000 bytes of text, well above the 8192 the truncation
    // case asks for. The letter repeats every 26 keys.
    for (int i = 0; i < 300; ++i)
      PlayerPrefs::SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
    PlayerPrefs::Close();
  }

  // After the broken file was moved aside: the fresh store takes writes and keeps them.
  void ExpectFreshStoreWorks() {
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    // The healthy store had this key, so finding it after the truncation case would mean old data
    // had leaked into the fresh store.
    EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
    PlayerPrefs::SetInt("GOLD", 12);
    // Reading after a reopen checks what reached the file, not what memory still held.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 12);
  }
};

TEST_F(StoreRecoveryTest, UnreadableFilesAreMovedAsideAndKept) {
  // Both functions capture the test's locals by reference. breakIt must run first, because the
  // truncation case fills in the bytes that checkCopy compares.
  struct Case {
    const char* name;
    std::function<void()> breakIt;
    // Checks the moved copy is the original, untouched.
    std::function<void(const fs::path& copy)> checkCopy;
  };
  const std::string garbage = Garbage(8192, 1);
  const std::string sidecar = Garbage(4096, 2);
  std::string truncated;
  const std::vector<Case> cases = {
      {"garbage bytes with journal files",
       [&] {
         WriteFile(File(), garbage);
         WriteFile(File().string() + "-wal", sidecar);
         WriteFile(File().string() + "-shm", sidecar);
       },
       [&](const fs::path& copy) {
         EXPECT_TRUE(ReadFile(copy) == garbage) << "the moved file was changed";
         EXPECT_TRUE(ReadFile(copy.string() + "-wal") == sidecar) << "the moved WAL was changed";
         // The shared-memory index is rebuilt by SQLite on sight; it holds no data of its own.
         EXPECT_TRUE(fs::exists(copy.string() + "-shm"));
       }},
      {"truncated database",
       [&] {
         MakeHealthyStore();
         auto size = fs::file_size(File());
         ASSERT_GT(size, 8192u);
         fs::resize_file(File(), size / 2);
         // Taken after the cut: the moved copy has to match the broken file, not the healthy one
         // it came from.
         truncated = ReadFile(File());
       },
       [&](const fs::path& copy) {
         EXPECT_TRUE(ReadFile(copy) == truncated) << "the moved file was changed";
       }},
      {"directory in place of the file",
       [&] {
         fs::create_directory(File());
         WriteFile(File() / "inside.txt", "keep me");
       },
       [&](const fs::path& copy) { EXPECT_EQ(ReadFile(copy / "inside.txt"), "keep me"); }},
      {"foreign schema",
       [&] {
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
         // This is a valid SQLite file whose prefs table has other columns, so it is the layout
         // that makes it unusable, not damaged bytes.
         sqlite3_exec(db, "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2);", nullptr,
                      nullptr, nullptr);
         sqlite3_close(db);
       },
       [&](const fs::path& copy) {
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(copy.c_str(), &db), SQLITE_OK);
         EXPECT_EQ(sqlite3_exec(db, "SELECT a, b FROM prefs", nullptr, nullptr, nullptr),
                   SQLITE_OK);
         sqlite3_close(db);
       }},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Restarts the fixture for each case, since a copy left by an earlier case would upset the
    // count of exactly one below.
    TearDown();
    SetUp();
    c.breakIt();
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(File())) << log.Dump();
    EXPECT_TRUE(log.Contains(LogType::Error, "STORE: " + File().string() + " cannot be read"))
        << log.Dump();
    EXPECT_TRUE(log.Contains(LogType::Error, "moved it aside to " + File().string() + ".broken-"))
        << log.Dump();
    auto copies = BrokenCopies(dir_);
    // Stops the test here if nothing was moved, as the next line indexes the first copy.
    ASSERT_EQ(copies.size(), 1u) << log.Dump();
    c.checkCopy(copies[0]);
    ExpectFreshStoreWorks();
  }
}

TEST_F(StoreRecoveryTest, EveryBrokenFileIsKept) {
  for (unsigned round = 0; round < 2; ++round) {
    // From the second round on, a fresh store is open at this path and must be let go before its
    // file is overwritten.
    PlayerPrefs::Close();
    WriteFile(File(), Garbage(4096, round));
    EXPECT_TRUE(PlayerPrefs::Open(File()));
  }
  // Two rounds at the same path must give two names; a reused name would have replaced the first
  // copy.
  EXPECT_EQ(BrokenCopies(dir_).size(), 2u);
  ExpectFreshStoreWorks();
}

}  // namespace
}  // namespace eng::test
