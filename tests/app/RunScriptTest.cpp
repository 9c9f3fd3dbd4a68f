/*
 * Checks that RunScript turns JSON text into a list of steps ordered by time, and that a bad step
 * is refused with its number. A step has a time "t" and exactly one action, such as a key, a tap
 * or a screenshot. The last test loads the scripts kept for the window tests.
 */
#include <gtest/gtest.h>

#include "app/src/RunScript.h"

#include <filesystem>
#include "stretchy/BuildInfo.h"

namespace app {
namespace {

// The file lists the times 3, 1.5, 0.5, 1.5 and 2. The sort must be stable: the key and the tap
// share 1.5, and the key comes first in the file.
TEST(RunScriptTest, ReadsStepsInTimeOrder) {
  std::string error;
  auto steps = RunScript::Parse(R"({"steps": [
      {"t": 3, "quit": true}, {"t": 1.5, "key": "R"}, {"t": 0.5, "screenshot": "a.png"},
      {"t": 1.5, "tap": [970, 1810]}, {"t": 2, "play": "content/autoplay/Level 1.json"}]})",
                                error);
  ASSERT_TRUE(steps) << error;
  ASSERT_EQ(steps->size(), 5u);
  EXPECT_EQ((*steps)[0].kind, RunStep::Kind::Screenshot);
  EXPECT_EQ((*steps)[0].file, "a.png");
  EXPECT_EQ((*steps)[1].kind, RunStep::Kind::Key) << "equal times keep their order in the file";
  EXPECT_EQ((*steps)[1].key, eng::KeyCode::R);
  EXPECT_EQ((*steps)[2].kind, RunStep::Kind::Tap);
  EXPECT_FLOAT_EQ((*steps)[2].at.y, 1810.0f);
  EXPECT_EQ((*steps)[3].kind, RunStep::Kind::Play);
  EXPECT_EQ((*steps)[3].file, "content/autoplay/Level 1.json");
  EXPECT_EQ((*steps)[4].kind, RunStep::Kind::Quit);
}

// Steps are counted from 0, so with a sound first step the fault in the second is reported as step
// 1.
TEST(RunScriptTest, MalformedStepsAreNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {"[1, 2]", "{\"steps\""},
      {R"({"steps": [{"key": "R"}]})", "step 0: needs \"t\""},
      {R"({"steps": [{"t": 1, "quit": true}, {"t": 2, "key": "F13"}]})", "step 1: unknown \"key\""},
      {R"({"steps": [{"t": 1, "tap": [1]}]})", "\"tap\" is [x, y]"},
      {R"({"steps": [{"t": 1, "tap": [1, 2], "key": "R"}]})", "exactly one of"},
      {R"({"steps": [{"t": 1, "screenshot": ""}]})", "needs a file name"},
  };
  for (const auto& [text, fragment] : cases) {
    std::string error;
    EXPECT_FALSE(RunScript::Parse(text, error)) << text;
    EXPECT_NE(error.find(fragment), std::string::npos) << text << " -> '" << error << "'";
  }
}

TEST(RunScriptTest, TheWindowScriptsRead) {
  int n = 0;
  // Loads each entry of the folder, so a file there that is not a run script fails the test.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(STRETCHY_SOURCE_DIR) / "tests/app/window")) {
    std::string error;
    EXPECT_TRUE(RunScript::Load(entry.path(), error)) << error;
    ++n;
  }
  // Keeps the test from passing on an emptied folder, where the loop would check nothing.
  EXPECT_GE(n, 3);
}

}  // namespace
}  // namespace app
