// Fifty 20-level autoplay runs, each killed with SIGKILL at a random moment: the store must
// pass SQLite's integrity check, and nothing a reader saw stored before the kill may be lost.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "engine/store/PrefsDatabase.h"
#include "tests/content/ContentFixture.h"

// Starts the game as child processes in batches, polls each one's store from outside while it
// plays, and kills it once a chosen amount of gold and a short delay have been reached. Each child
// has its own folder, so parallel runs share no store. The last non-empty state read before the
// kill is kept in the run's record and compared with what the file holds afterwards. A run must be
// reaped before its store is checked.
extern char** environ;

namespace stretchy::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 50;
constexpr int kParallel = 5;
constexpr int kLevels = 20;

// A missing file gives an empty table, which Tick takes as no news.
eng::PrefsTable Stored(const fs::path& file) {
  eng::PrefsTable rows;
  std::string error;
  if (fs::exists(file)) eng::PrefsDatabase::ReadOnly(file, rows, error);
  return rows;
}

// A missing or non-integer entry counts as 0, so a run with killAtGold 0 is armed on its first
// poll.
int Gold(const eng::PrefsTable& rows) {
  auto it = rows.find("GOLD");
  return it != rows.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : 0;
}

// Opened for writing because SQLite may have to recover the file after a kill; without the create
// flag, a missing file is an error and not a new database.
std::string IntegrityCheck(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    // The statement goes first: sqlite3_close refuses while one is open. The verdict was copied
    // out before its text is freed here.
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return verdict;
}

struct KilledRun {
  fs::path dir;
  pid_t pid = -1;
  int killAtGold = 0;     // kill once this much gold is stored...
  int extraDelayMs = 0;   // ...and this long after
  Clock::time_point killAt{};
  bool armed = false, done = false, killed = false;
  eng::PrefsTable seen;   // the last state read before the kill
};

pid_t Spawn(const KilledRun& run) {
  std::vector<std::string> args{STRETCHY_BIN, "--headless", "--autoplay", "--levels", std::to_string(kLevels),
                                "--data-dir", run.dir.string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  // posix_spawn finds the end of the arguments by this null; the pointers before it point into
  // args, which must outlive the call.
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, (run.dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  if (posix_spawn(&pid, STRETCHY_BIN, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Polls the run's store; kills it when its moment has come. True once the run is over.
bool Tick(KilledRun& run) {
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child still runs.
  if (waitpid(run.pid, &status, WNOHANG) == run.pid) return run.done = true;  // finished first
  eng::PrefsTable rows = Stored(run.dir / "prefs.sqlite");
  if (!rows.empty()) run.seen = std::move(rows);
  if (!run.armed && Gold(run.seen) >= run.killAtGold) {
    run.armed = true;
    run.killAt = Clock::now() + std::chrono::milliseconds(run.extraDelayMs);
  }
  if (run.armed && Clock::now() >= run.killAt) {
    kill(run.pid, SIGKILL);
    // Waits until the process is really gone, so Check never reads a store still being written.
    waitpid(run.pid, &status, 0);
    run.killed = true;
    return run.done = true;
  }
  return false;
}

void Check(const KilledRun& run) {
  SCOPED_TRACE(run.dir.string());
  const fs::path store = run.dir / "prefs.sqlite";
  if (!fs::exists(store)) {
    EXPECT_TRUE(run.seen.empty()) << "the store vanished";
    return;  // killed before it was made: nothing stored, nothing to lose
  }
  EXPECT_EQ(IntegrityCheck(store), "ok");
  eng::PrefsTable after = Stored(store);
  for (const auto& [key, value] : run.seen) EXPECT_TRUE(after.count(key)) << "lost " << key;
  // More gold than seen is fine: the run may have stored some between the last read and the kill.
  EXPECT_GE(Gold(after), Gold(run.seen)) << "stored gold went back";
}

TEST(KillTest, RandomKillsAcrossFiftyRunsLoseNoStoredWrite) {
  const fs::path root = fs::temp_directory_path() / ("stretchy-kill-" + std::to_string(::getpid()));
  fs::remove_all(root);
  std::mt19937 random(20261226);
  std::vector<KilledRun> runs(kRuns);
  for (int i = 0; i < kRuns; ++i) {
    runs[i].dir = root / std::to_string(i);
    fs::create_directories(runs[i].dir);
    // Gives 0 to 1900 in steps of 100: a draw with remainder 7 waits for 700 gold.
    runs[i].killAtGold = static_cast<int>(random() % kLevels) * 100;  // spread over the levels
    runs[i].extraDelayMs = static_cast<int>(random() % 40);
  }
  const auto deadline = Clock::now() + std::chrono::minutes(10);
  for (int first = 0; first < kRuns; first += kParallel) {
    int last = std::min(kRuns, first + kParallel);
    for (int i = first; i < last; ++i) ASSERT_GT(runs[i].pid = Spawn(runs[i]), 0);
    for (int left = last - first; left > 0 && Clock::now() < deadline;) {
      for (int i = first; i < last; ++i)
        if (!runs[i].done && Tick(runs[i])) --left;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (int i = first; i < last; ++i) {
      // Runs cut off by the deadline are still checked, but do not count as killed below.
      if (!runs[i].done) kill(runs[i].pid, SIGKILL), waitpid(runs[i].pid, nullptr, 0);
      Check(runs[i]);
    }
  }
  int killed = 0;
  for (const auto& run : runs) killed += run.killed ? 1 : 0;
  // Integer arithmetic: 50 * 3 / 4 asks for at least 37.
  EXPECT_GE(killed, kRuns * 3 / 4) << "most runs must die mid-play, not finish";
  if (!HasFailure()) fs::remove_all(root);
}

}  // namespace
}  // namespace stretchy::test
