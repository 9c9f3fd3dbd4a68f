// The real executable, killed with SIGKILL while the third level is being played, then started
// again on the same data folder: it resumes at that level and nothing stored before is lost.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/store/PrefsDatabase.h"
#include "tests/content/ContentFixture.h"

extern char** environ;

namespace stretchy::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

// The stored rows as another reader sees them (the game writes through at once).
eng::PrefsTable ReadStore(const fs::path& file) {
  eng::PrefsTable rows;
  if (fs::exists(file)) eng::PrefsDatabase::Open(file, rows);
  return rows;
}

int IntOf(const eng::PrefsTable& rows, const std::string& key) {
  auto it = rows.find(key);
  return it != rows.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : -1;
}
json RecordOf(const eng::PrefsTable& rows) {
  auto it = rows.find("DataLevel");
  return it != rows.end() && std::holds_alternative<std::string>(it->second) ? json::parse(std::get<std::string>(it->second))
                                                                              : json();
}

class Game {
 public:
  // Starts `stretchy --headless --autoplay --levels N --data-dir DIR` with its output in a file.
  Game(const fs::path& dataDir, const fs::path& content, int levels, const fs::path& out) {
    std::vector<std::string> args{STRETCHY_BIN, "--headless", "--autoplay", "--levels", std::to_string(levels),
                                  "--data-dir", dataDir.string()};
    std::vector<std::string> env{"STRETCHY_CONTENT=" + content.string()};
    for (char** e = environ; *e; ++e)
      if (std::string_view(*e).rfind("STRETCHY_CONTENT=", 0) != 0 && std::string_view(*e).rfind("DISPLAY=", 0) != 0)
        env.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    for (auto& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    ok_ = posix_spawn(&pid_, STRETCHY_BIN, &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Game() {
    if (running()) Kill();
  }
  bool started() const { return ok_; }
  bool running() {
    if (!ok_ || done_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == 0) return true;
    done_ = true;
    status_ = status;
    return false;
  }
  int Kill() {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
    done_ = true;
    return status_;
  }
  // Waits for the exit; false when it takes longer than the limit (the game is then killed).
  bool Wait(std::chrono::seconds limit, int& status) {
    auto end = Clock::now() + limit;
    while (running() && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (running()) {
      Kill();
      return false;
    }
    status = status_;
    return true;
  }

 private:
  pid_t pid_ = -1;
  bool ok_ = false;
  bool done_ = false;
  int status_ = 0;
};

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class RestartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("stretchy-restart-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    // The shipped content, except that the third level's script is a named pipe: the game stops
    // at the start of that level, reading it, until the test has killed it. However fast the
    // build runs its frames, the kill finds the third level in play.
    idle = root / "content";
    fs::create_directories(idle / "autoplay");
    for (auto& e : fs::directory_iterator(ContentDir()))
      if (e.path().filename() != "autoplay") fs::create_directory_symlink(e.path(), idle / e.path().filename());
    for (auto& e : fs::directory_iterator(ContentDir() / "autoplay"))
      if (e.path().filename() != "Level 3.json") fs::create_symlink(e.path(), idle / "autoplay" / e.path().filename());
    ASSERT_EQ(mkfifo((idle / "autoplay" / "Level 3.json").c_str(), 0600), 0);
  }
  void TearDown() override {
    if (pipeEnd >= 0) close(pipeEnd);
    fs::remove_all(root);
  }
  // True once the game has the third level's script open, i.e. it is at that level's first frame.
  // The write end stays open and silent, so the game waits there.
  bool WaitForTheThirdLevel(Game& game, std::chrono::seconds limit) {
    const fs::path pipe = idle / "autoplay" / "Level 3.json";
    for (auto end = Clock::now() + limit; pipeEnd < 0 && game.running() && Clock::now() < end;) {
      pipeEnd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);  // fails with ENXIO until a reader is there
      if (pipeEnd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return pipeEnd >= 0;
  }
  fs::path root, idle;
  int pipeEnd = -1;
};

TEST_F(RestartTest, KilledDuringTheThirdLevelTheGameResumesThereWithEverythingStoredIntact) {
  const fs::path store = root / "data" / "prefs.sqlite";
  eng::PrefsTable before;
  {
    Game game(root / "data", idle, 5, root / "first.txt");
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(WaitForTheThirdLevel(game, std::chrono::seconds(120)))
        << "the game did not reach the third level:\n" << ReadFile(root / "first.txt");
    ASSERT_TRUE(game.running()) << "the game ended early:\n" << ReadFile(root / "first.txt");
    before = ReadStore(store);
    int status = game.Kill();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }
  // Level 1 multiplies its gold by the bar for free, level 2 is collected plainly.
  const int goldBefore = IntOf(before, "GOLD");
  ASSERT_TRUE(goldBefore == 300 || goldBefore == 500 || goldBefore == 700)
      << "two levels won and paid before the kill: " << goldBefore;
  json record = RecordOf(before);
  ASSERT_TRUE(record.is_object());
  EXPECT_EQ(record["displayLevel"], 3);
  EXPECT_EQ(record["levelTypesIndex"]["Normal"]["currentLevel"], 3) << "the third level is the one in play";

  eng::PrefsTable afterKill = ReadStore(store);
  EXPECT_EQ(afterKill, before) << "the kill lost or changed nothing that was stored";

  Game again(root / "data", ContentDir(), 1, root / "second.txt");
  ASSERT_TRUE(again.started());
  int status = 0;
  ASSERT_TRUE(again.Wait(std::chrono::seconds(180), status)) << ReadFile(root / "second.txt");
  std::string out = ReadFile(root / "second.txt");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  EXPECT_EQ(out.substr(0, out.find('\n')), "level 3 Level 3: Win") << "it resumed at the third level";

  eng::PrefsTable after = ReadStore(store);
  for (auto& [key, value] : before) {
    // Ad revenue accumulates while ads show, so its keys move on between the runs; the reward
    // track takes a step with every win, like the gold.
    if (key == "DataLevel" || key == "GOLD" || key.rfind("revenueAd", 0) == 0 || key == "ProcessReceiveEndGame" ||
        key == "CurrentRewardEndGame" ||
        key.rfind("time_login_check_rev", 0) == 0)
      continue;
    ASSERT_TRUE(after.count(key)) << key;
    EXPECT_EQ(after.at(key), value) << key << " kept";
  }
  json next = RecordOf(after);
  EXPECT_EQ(next["displayLevel"], 4) << "the resumed level was won and stored";
  EXPECT_EQ(IntOf(after, "GOLD"), goldBefore + 100) << "the resumed level's gold was collected on top of what was stored";
}

}  // namespace
}  // namespace stretchy::test
