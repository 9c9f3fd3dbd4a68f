/*
 * Checks what becomes of a build list that cannot be used, first in the parser and then in a whole
 * run. The parser test hands texts straight to ParseBuildList and looks for the file and entry in
 * the error. The run tests start GameApp inside this process on a temporary content folder, which
 * it finds through the STRETCHY_CONTENT environment variable. They read the exit code and what was
 * written to stderr.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/src/BuildList.h"
#include "app/src/GameApp.h"

namespace app {
namespace {

// Each case pairs a text with a fragment the error must contain, and entries are counted from 0,
// so a bad second scene is /scenes/1. 1e400 is valid JSON syntax but too large for a double, and
// has to come back as an error too. No message may mention --level, since the parser is not told
// of any option. The accepted list at the end shows that an extra key such as "_" does no harm.
TEST(BuildListTest, BrokenListsAreErrorsThatNameTheFileAndEntry) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "build.json: line 1, column 1"},
      {R"({"scenes": []})", "build.json: /scenes: the build list is empty"},
      {R"({"scenes": ["scenes/Start.json", 7]})", "build.json: /scenes/1: expected a scene path"},
      {R"({"scenes": ["scenes/Start.json", ""]})", "/scenes/1: expected a scene path"},
      {R"({"levels": ["a"]})", "expected {\"scenes\": ["},
      {R"({"scenes": [1e400]})", "number overflow"},
  };
  for (auto [text, fragment] : cases) {
    std::string error;
    EXPECT_FALSE(ParseBuildList(text, "build.json", error).has_value()) << text;
    EXPECT_NE(error.find(fragment), std::string::npos) << text << " -> " << error;
    EXPECT_EQ(error.find("--level"), std::string::npos) << error;
  }
  std::string error;
  auto ok = ParseBuildList(R"({"_": "note", "scenes": ["scenes/Start.json", "scenes/Main.json"]})", "b", error);
  ASSERT_TRUE(ok.has_value()) << error;
  EXPECT_EQ(ok->size(), 2u);
}

// The real start-up with a content folder of its own: nothing to play is exit code 2, never a run.
class BuildListRunTest : public ::testing::Test {
 protected:
  // Creates the content folder without a build.json, so a run before the first WriteBuildList
  // meets a missing list. The process id in the name keeps test processes that run side by side
  // apart.
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("stretchy-buildlist-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "content");
    setenv("STRETCHY_CONTENT", (root / "content").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("STRETCHY_CONTENT");
    std::filesystem::remove_all(root);
  }
  // The options come by value, so the caller's object stays as it was and can be used for several
  // runs. The data folder lies under root, and TearDown removes it with the rest. stderrText is
  // replaced on each run, not added to.
  int Run(Options options, std::string& stderrText) {
    options.headless = true;
    options.dataDir = (root / "data").string();
    ::testing::internal::CaptureStderr();
    int code = GameApp(options).Run();
    stderrText = ::testing::internal::GetCapturedStderr();
    return code;
  }
  void WriteBuildList(const std::string& text) { std::ofstream(root / "content" / "build.json") << text; }
  std::filesystem::path root;
};

// The steps build on one folder and their order matters: no list at first, then one with bad
// entries, then a valid one with a single scene. With one scene the sole build index is 0, hence
// "0 to 0" in the message for level 99.
TEST_F(BuildListRunTest, MissingBrokenListsAndUnknownLevelsExitWithCode2) {
  Options autoplay;
  autoplay.autoplay = true;
  autoplay.levels = 3;
  std::string err;
  EXPECT_EQ(Run(autoplay, err), 2);
  EXPECT_NE(err.find("the build list is missing"), std::string::npos) << err;

  WriteBuildList(R"({"scenes": [1, 2]})");
  EXPECT_EQ(Run(autoplay, err), 2);
  EXPECT_NE(err.find("/scenes/0: expected a scene path"), std::string::npos) << err;
  EXPECT_EQ(err.find("--level"), std::string::npos) << "--level was not given: " << err;

  WriteBuildList(R"({"scenes": ["scenes/Start.json"]})");
  Options level;
  level.level = 99;
  level.frames = 2;
  EXPECT_EQ(Run(level, err), 2);
  EXPECT_NE(err.find("--level 99 is not in the build list (build indexes 0 to 0)"), std::string::npos) << err;
}

}  // namespace
}  // namespace app
