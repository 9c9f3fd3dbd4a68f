/*
 * Exercises the key-value store through its static calls, from plain round trips to rows that do
 * not fit, failed writes and use from several threads. Tests of stored data write, often check the
 * live value, then reopen and check again, which separates what memory holds from what reached the
 * file. Store and ExpectHolds take a variant, so one table of cases can drive all three types.
 * Where a test needs odd rows or a held lock, it opens the same file directly with SQLite.
 */
#include "engine/store/PlayerPrefs.h"

#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <thread>
#include <variant>
#include <vector>

#include "tests/engine/store/StoreFixture.h"
#include "tests/support/LogCapture.h"

namespace eng::test {
namespace {

using Value = std::variant<int, float, std::string>;

// These defaults differ from the values stored in the tests that use them and from the getters'
// own zero and empty defaults, so getting one back shows that the key did not answer for that
// type.
constexpr int kIntDefault = -77;
constexpr float kFloatDefault = -7.5f;
const std::string kStringDefault = "<default>";

// A variant holds one alternative at a time, so exactly one setter runs, chosen by the type of the
// value.
void Store(const std::string& key, const Value& value) {
  if (auto* i = std::get_if<int>(&value)) PlayerPrefs::SetInt(key, *i);
  if (auto* f = std::get_if<float>(&value)) PlayerPrefs::SetFloat(key, *f);
  if (auto* s = std::get_if<std::string>(&value)) PlayerPrefs::SetString(key, *s);
}

// Same bits for floats, so -0 and NaN are checked too.
bool SameFloat(float a, float b) {
  // Comparing with == would take -0.0f for 0.0f and would reject NaN against itself. Two NaNs
  // match whatever their bits, so the payload need not survive storage.
  return (std::isnan(a) && std::isnan(b)) || std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

// Reads `key` through all three getters: only the stored type may answer, the others give
// their defaults.
void ExpectHolds(const std::string& key, const Value& value, const std::string& when) {
  SCOPED_TRACE("key '" + key + "' " + when);
  EXPECT_TRUE(PlayerPrefs::HasKey(key));
  const int* i = std::get_if<int>(&value);
  const float* f = std::get_if<float>(&value);
  const std::string* s = std::get_if<std::string>(&value);
  // For a stored 42, GetInt gives 42 while GetFloat gives -7.5 and GetString gives "<default>".
  EXPECT_EQ(PlayerPrefs::GetInt(key, kIntDefault), i ? *i : kIntDefault);
  float got = PlayerPrefs::GetFloat(key, kFloatDefault);
  EXPECT_TRUE(SameFloat(got, f ? *f : kFloatDefault)) << "GetFloat gave " << got;
  EXPECT_EQ(PlayerPrefs::GetString(key, kStringDefault), s ? *s : kStringDefault);
}

// ---------------------------------------------------------------------------------------------

TEST_F(StoreTest, ValuesRoundTripLiveAndAfterReopen) {
  struct Case {
    std::string key;
    Value value;
  };
  // Covers the limits of each number type and text that would break careless quoting or encoding.
  // Keys get the same treatment: SQL in a key, an empty key and one of 2000 characters. Keys must
  // stay unique, because a later case would overwrite an earlier one.
  const std::vector<Case> cases = {
      {"zero", 0},
      {"intMax", INT_MAX},
      {"intMin", INT_MIN},
      {"negative", -1},
      {"tenth", 0.1f},
      {"negativeZero", -0.0f},
      {"floatMax", std::numeric_limits<float>::max()},
      {"denormal", std::numeric_limits<float>::denorm_min()},
      {"infinity", std::numeric_limits<float>::infinity()},
      {"minusInfinity", -std::numeric_limits<float>::infinity()},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"empty", std::string()},
      {"quotes", std::string("it's \"quoted\" `here`")},
      {"injection", std::string("'); DROP TABLE prefs; --")},
      {"unicode", std::string("h\u00e9llo w\u00f6rld \U0001F388 \u65e5\u672c\u8a9e")},
      {"controlAndRawBytes", std::string("line\nnext\ttab\r\xff\xfe\x01")},
      {"long", std::string(100000, 'x')},
      {"json", std::string(R"({"levels":[1,2,3],"name":"a\"b"})")},
      {"'); DELETE FROM prefs; --", 42},
      {"\u30ad\u30fc \U0001F511", 7.25f},
      {"", std::string("empty key")},
      {std::string(2000, 'k'), 9},
  };
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  // Everything is stored before anything is checked, so a write that disturbs another key shows
  // up.
  for (const auto& c : cases) Store(c.key, c.value);
  for (const auto& c : cases) ExpectHolds(c.key, c.value, "before reopen");
  Reopen();
  for (const auto& c : cases) ExpectHolds(c.key, c.value, "after reopen");
}

TEST_F(StoreTest, SettingAnotherTypeReplacesTheValue) {
  const std::vector<Value> kinds = {Value(5), Value(2.5f), Value(std::string("text"))};
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  // Goes through all nine ordered pairs, same type included. Key "k02", for instance, starts as
  // the int 5 and ends as "text".
  for (size_t first = 0; first < kinds.size(); ++first)
    for (size_t second = 0; second < kinds.size(); ++second) {
      std::string key = "k" + std::to_string(first) + std::to_string(second);
      Store(key, kinds[first]);
      Store(key, kinds[second]);
      ExpectHolds(key, kinds[second], "after replacing type " + std::to_string(first));
    }
  Reopen();
  // Nothing is written in this pass: a row of the first type left behind in the file would show up
  // here.
  for (size_t first = 0; first < kinds.size(); ++first)
    for (size_t second = 0; second < kinds.size(); ++second)
      ExpectHolds("k" + std::to_string(first) + std::to_string(second), kinds[second], "reopened");
}

TEST_F(StoreTest, MissingKeysGiveDefaults) {
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
  // Without a second argument the getters fall back to zero or an empty string; with one, the
  // caller's value comes back.
  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("missing", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
  EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");
}

TEST_F(StoreTest, DeleteKeyAndDeleteAllPersist) {
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  PlayerPrefs::SetInt("GOLD", 100);
  PlayerPrefs::SetFloat("volume", 0.5f);
  PlayerPrefs::SetString("DataLevel", "{}");
  PlayerPrefs::DeleteKey("volume");
  PlayerPrefs::DeleteKey("never-set");  // harmless
  EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
  // The deletion must have reached the file too, or "volume" would come back with the reopened
  // store.
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
  EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 100);

  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("GOLD"));
  EXPECT_FALSE(PlayerPrefs::HasKey("DataLevel"));
  // Written between the deletion and the reopen, so the checks below show that the old keys stay
  // gone while a newer one is kept.
  PlayerPrefs::SetInt("KEY", 3);  // the store still takes writes after DeleteAll
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("GOLD"));
  EXPECT_FALSE(PlayerPrefs::HasKey("DataLevel"));
  EXPECT_EQ(PlayerPrefs::GetInt("KEY"), 3);
}

TEST_F(StoreTest, OpenCreatesFoldersAndReportsThePath) {
  // Neither "a" nor "b" has been created by the test, so Open has to make more than one level.
  auto nested = dir_ / "a" / "b" / "prefs.sqlite";
  ASSERT_TRUE(PlayerPrefs::Open(nested));
  EXPECT_TRUE(PlayerPrefs::IsOpen());
  EXPECT_EQ(std::filesystem::path(PlayerPrefs::Path()), nested);
  PlayerPrefs::SetInt("x", 1);
  PlayerPrefs::Save();
  EXPECT_TRUE(std::filesystem::is_regular_file(nested));

  // Opening another file switches stores; nothing leaks between them.
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  // "x" was written to the nested store only; seeing it here would mean that values in memory had
  // outlived the switch.
  EXPECT_FALSE(PlayerPrefs::HasKey("x"));
  ASSERT_TRUE(PlayerPrefs::Open(nested));
  EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);

  PlayerPrefs::Close();
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  EXPECT_EQ(PlayerPrefs::Path(), "");
}

TEST_F(StoreTest, UseBeforeOpenWarnsOnceAndKeepsValuesInMemory) {
  // Capturing has to begin before the first call, because that call uses up the single warning.
  LogCapture log;
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetString("b", "two");
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("b"), "two");
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  // Four reads and writes came before this, and together they may give one warning.
  EXPECT_EQ(log.Count(LogType::Warning), 1) << log.Dump();
  EXPECT_TRUE(log.Contains(LogType::Warning, "STORE: PlayerPrefs used before Open")) << log.Dump();

  // Those values were never saved: opening a real store says so and starts from the file.
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  // The two values are "a" and "b". They are dropped, not merged into the file, as the missing key
  // below confirms.
  EXPECT_TRUE(log.Contains(LogType::Warning, "2 values set before Open")) << log.Dump();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

TEST_F(StoreTest, UnwritableFolderFallsBackToMemory) {
  // A plain file where the folder should be: no database can be made below it.
  WriteFile(dir_ / "blocker", "not a folder");
  auto file = dir_ / "blocker" / "prefs.sqlite";
  LogCapture log;
  EXPECT_FALSE(PlayerPrefs::Open(file));
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  EXPECT_TRUE(log.Contains(LogType::Error, "STORE: cannot create the folder")) << log.Dump();
  EXPECT_TRUE(log.Contains(LogType::Error, "keeping values in memory")) << log.Dump();

  PlayerPrefs::SetInt("GOLD", 5);
  EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 5);
  // Open was called here, though it failed, so the warning about use before Open would be
  // misleading.
  EXPECT_FALSE(log.Contains(LogType::Warning, "used before Open")) << log.Dump();
  // The failed attempt must not replace or alter the file that stood in its way.
  EXPECT_EQ(ReadFile(dir_ / "blocker"), "not a folder");
}

// ---------------------------------------------------------------------------------------------
// Values that do not fit their stored type (a hand-edited or foreign file)

void RawExec(const std::filesystem::path& file, const char* sql) {
  // Uses a connection of its own, so rows can be written that the typed setters would not produce.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  // SQLite allocates the message, so it must be released with sqlite3_free, which accepts null
  // when there was no error.
  sqlite3_free(error);
  sqlite3_close(db);
}

TEST_F(StoreTest, MismatchedStoredValuesReadAsDefaultsAndAreKept) {
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  PlayerPrefs::SetInt("good", 1);
  // Creates the table and lets go of the file before the raw connection edits it; the new rows are
  // met at the next Open.
  PlayerPrefs::Close();
  // The columns are key, type and value. 1099511627776 is 2^40 and does not fit a 32-bit int, and
  // 1e300 lies far above the largest float, about 3.4e38. The blob x'6869' holds the bytes of
  // "hi".
  RawExec(File(),
          "INSERT INTO prefs VALUES('textAsInt', 0, 'abc');"
          "INSERT INTO prefs VALUES('hugeInt', 0, 1099511627776);"
          "INSERT INTO prefs VALUES('hugeFloat', 1, 1e300);"
          "INSERT INTO prefs VALUES('unknownType', 9, 1);"
          "INSERT INTO prefs VALUES('blobString', 2, x'6869');");

  // Set up before Open so that warnings given while the file is loaded are caught as well.
  LogCapture log;
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
  // A blob under the string type is accepted as text, unlike the four rows below.
  EXPECT_EQ(PlayerPrefs::GetString("blobString"), "hi");
  // Each unusable row acts as if the key were missing and is named in a warning, so one bad row
  // does not cost the player the good ones.
  for (const char* key : {"textAsInt", "hugeInt", "hugeFloat", "unknownType"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), -1) << key;
    EXPECT_TRUE(log.Contains(LogType::Warning, std::string("key '") + key + "'")) << log.Dump();
  }
  PlayerPrefs::SetInt("hugeInt", 2);  // writing again repairs the row
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("hugeInt"), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("textAsInt"));
}

// ---------------------------------------------------------------------------------------------
// A write that fails (another process holds the write lock) is kept and retried

TEST_F(StoreTest, FailedWriteIsKeptAndRetriedWithTheNextWrite) {
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  PlayerPrefs::SetInt("before", 1);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // Holds the write lock until the COMMIT below. SQLite locks between connections, so a second one
  // in this process is enough to block the store.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  LogCapture log;
  PlayerPrefs::SetInt("blocked", 2);  // waits out the busy timeout, then fails
  EXPECT_EQ(PlayerPrefs::GetInt("blocked"), 2) << "the value stays readable this run";
  EXPECT_TRUE(log.Contains(LogType::Error, "STORE: could not save key 'blocked'")) << log.Dump();
  // The lock has to be released before the next write, or that one would fail too.
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // "blocked" is not set again, so finding it after the reopen shows that the store kept the
  // failed write and saved it later.
  PlayerPrefs::SetInt("after", 3);
  EXPECT_TRUE(log.Contains(LogType::Log, "work again")) << log.Dump();
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("before"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("blocked"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("after"), 3);
}

// ---------------------------------------------------------------------------------------------
// Misuse from several threads must not corrupt anything

TEST_F(StoreTest, CallsFromOtherThreadsAreSerializedAndWarned) {
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  LogCapture log;
  // Each thread writes keys of its own, 400 in all, so the final values do not depend on how the
  // threads interleave.
  constexpr int kThreads = 4, kWrites = 100;
  std::vector<std::thread> threads;
  // The thread number is captured by value, since the loop variable goes on changing while the
  // threads run.
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < kWrites; ++i) {
        std::string key = "t" + std::to_string(t) + "/" + std::to_string(i);
        PlayerPrefs::SetInt(key, i);
        (void)PlayerPrefs::GetInt(key);
      }
    });
  // All writers must have finished before the log is checked and the store is closed and reopened.
  for (auto& thread : threads) thread.join();
  EXPECT_TRUE(log.Contains(LogType::Warning, "STORE: PlayerPrefs called from a second thread"))
      << log.Dump();
  Reopen();
  // The default of -1 is never written, so a lost key cannot pass for the stored 0 of the first
  // write.
  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kWrites; ++i)
      ASSERT_EQ(PlayerPrefs::GetInt("t" + std::to_string(t) + "/" + std::to_string(i), -1), i);
}

}  // namespace
}  // namespace eng::test
