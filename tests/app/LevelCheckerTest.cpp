/*
 * Writes small level files into a temporary folder and checks which problems LevelChecker reports
 * for them. A sound level has a manager, a winning component and an autoplay script beside it; the
 * failing cases take away or break one or more of these parts. The last test runs the real
 * executable over whole folders and reads its exit code and output.
 */
#include "app/src/LevelChecker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/runtime/Application.h"
#include "engine/runtime/World.h"
#include "engine/serialize/SceneFile.h"
#include "tests/app/RunStretchy.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// One tap after half a second, written beside a level as its autoplay script.
constexpr const char* kScript = R"({"events": [{"t": 0.5, "type": "tap", "at": [540, 700]}]})";

// A level that can be won: a manager and a winning component.
constexpr const char* kSound = R"({"objects": [
  {"id": 1, "name": "Level", "components": [{"type": "LevelManagerImp"}]},
  {"id": 2, "name": "Goal", "components": [{"type": "BoxCollider"}, {"type": "WinConditionObject"}]}]})";

class LevelCheckerTest : public ::testing::Test {
 protected:
  // The content path is the game's real content, while the levels under test lie in a temporary
  // folder of this process.
  void SetUp() override {
    eng::Application::SetContentPath(STRETCHY_CONTENT_DIR);
    eng::InstallSceneLoader();
    dir_ = fs::temp_directory_path() / ("stretchy-level-check-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  // The world is shared by the whole process, so it is reset to keep one test's objects from the
  // next.
  void TearDown() override {
    eng::World::Reset();
    fs::remove_all(dir_);
  }
  // Writes a level and returns its path. The script is paired with it by name: Good.json goes with
  // Good.autoplay.json. Each stream is a temporary that closes at the end of its statement, so
  // both files are complete before the checker opens them.
  fs::path Level(const std::string& name, const std::string& text, bool withScript = true) {
    std::ofstream(dir_ / (name + ".json")) << text;
    if (withScript) std::ofstream(dir_ / (name + ".autoplay.json")) << kScript;
    return dir_ / (name + ".json");
  }
  // True if at least one problem contains the text, wherever it stands in the line.
  static bool Says(const std::vector<std::string>& problems, const std::string& what) {
    for (const auto& p : problems)
      if (p.find(what) != std::string::npos) return true;
    return false;
  }
  fs::path dir_;
};

TEST_F(LevelCheckerTest, ASoundLevelWithItsScriptBesideItHasNoProblems) {
  auto problems = LevelChecker().Check(Level("Good", kSound));
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

// The first case has two separate faults in one file, so a check that stopped at the first would
// fail here. Each text in said must turn up, but further problems are allowed.
TEST_F(LevelCheckerTest, EveryProblemOfAFileIsReportedEachOnItsLine) {
  struct Case {
    const char* what;
    std::string text;
    bool script;
    std::vector<std::string> said;
  } cases[] = {
      {"unknown component and a dangling reference, both",
       R"({"objects": [{"id": 1, "name": "Level", "components": [{"type": "LevelManagerImp"}, {"type": "WinConditionObject"}]},
          {"name": "Cup", "components": [{"type": "NoSuchThing"},
            {"type": "OnCollisionEvent", "onCollisionActions": [{"target": 9, "component": "LevelManagerImp", "method": "IncreaseWinCondition"}]}]}]})",
       true, {"/Cup: unknown component 'NoSuchThing'", "reference to object id 9"}},
      {"nothing can win",
       R"({"objects": [{"id": 1, "name": "Level", "components": [{"type": "LevelManagerImp"}]}]})", true,
       {"no winning component is wired"}},
      {"no manager", R"({"objects": [{"name": "Goal", "components": [{"type": "WinConditionObject"}]}]})", true,
       {"no level manager"}},
      {"no autoplay script", kSound, false, {"no autoplay script"}},
      {"a missing template", R"({"objects": [{"template": "templates/Gone.json", "name": "Arm"}]})", true,
       {"template 'templates/Gone.json' is missing"}},
      {"not JSON", "{\"objects\": [", true, {"missing or not JSON"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets a file name of its own, Case0, Case1 and so on. With a shared name, the case
    // without a script would find the one written by the case before it.
    auto problems = LevelChecker().Check(Level("Case" + std::to_string(n++), c.text, c.script));
    for (const auto& s : c.said) EXPECT_TRUE(Says(problems, s)) << c.what << ": " << ::testing::PrintToString(problems);
    // rfind with position 0 matches at the start alone, so this asks that the line begin with the
    // folder's path.
    for (const auto& p : problems) EXPECT_EQ(p.rfind(dir_.string(), 0), 0u) << "each line names the file: " << p;
  }
}

TEST_F(LevelCheckerTest, TheExecutableChecksTheBuildListsLevelsAndFailsOnAnyProblem) {
  auto content = test::RunStretchy(std::string("--headless --level-check ") + test::Quoted(STRETCHY_CONTENT_DIR));
  EXPECT_EQ(content.code, 0) << content.output;
  // The leading space matters: without it "10 problems" would match as well.
  EXPECT_NE(content.output.find(" 0 problems"), std::string::npos) << content.output;
  Level("Good", kSound);
  Level("Bad", R"({"objects": [{"id": 1, "name": "Level", "components": [{"type": "LevelManagerImp"}]}]})");
  // The folder now holds one sound and one faulty level, and a single problem is enough for exit
  // code 1. The sound one must not appear with a colon after its name, the form in which a problem
  // is reported.
  auto bad = test::RunStretchy("--headless --level-check " + test::Quoted(dir_.string()));
  EXPECT_EQ(bad.code, 1) << bad.output;
  EXPECT_NE(bad.output.find("Bad.json: no winning component"), std::string::npos) << bad.output;
  EXPECT_EQ(bad.output.find("Good.json:"), std::string::npos) << bad.output;
}

}  // namespace
}  // namespace app
