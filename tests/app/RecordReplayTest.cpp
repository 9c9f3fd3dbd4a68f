// A recorded run replays to the same end: headless, and in a window at another frame rate.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/src/InputRecording.h"
#include "stretchy/BuildInfo.h"
#include "tests/app/RunStretchy.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// One recorded run of three levels serves all the tests, since playing it is the slow part. The
// tests treat it as read-only and make their changes in copies. Each begins by asserting that the
// recording itself succeeded, so a failed recording is not mistaken for a failed replay.
class RecordReplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = fs::temp_directory_path() / ("stretchy-record-" + std::to_string(::getpid()));
    // Process ids are used again, so a folder left by an earlier run could have this name.
    fs::remove_all(root_);
    fs::create_directories(root_);
    recorded_ = test::RunStretchy("--headless --autoplay --levels 3 --data-dir " + test::Quoted((root_ / "rec").string()) +
                                  " --record " + test::Quoted(file().string()));
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }
  static fs::path file() { return root_ / "run.json"; }

  // A copy of the recording with one edit, for the refusals.
  static fs::path Edited(const std::string& name, const std::string& from, const std::string& to) {
    // Replaces the first match only. The search text must fit the file's exact spacing, so a
    // change in how recordings are written shows up here as a failure.
    std::string text = ReadAll(file());
    auto at = text.find(from);
    // EXPECT is needed because gtest's fatal assertions work only in functions that return void.
    // If the text is not found, an unchanged copy is written.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    fs::path out = root_ / name;
    std::ofstream(out) << text;
    return out;
  }

  static inline fs::path root_;
  static inline test::RunOutput recorded_;
};

// Checks in three stages: the recording holds the results the run printed, a headless replay
// prints them again, and so does a replay in a window. The window runs at 15 frames a second, so
// the results must not depend on how often a picture is drawn.
TEST_F(RecordReplayTest, ThreeRecordedLevelsReplayToTheSameEndHeadlessAndInASlowerWindow) {
  ASSERT_EQ(recorded_.code, 0) << recorded_.output;
  auto levels = test::LevelLines(recorded_.output);
  ASSERT_EQ(levels.size(), 3u) << recorded_.output;
  std::string error;
  auto recording = InputRecording::Load(file().string(), error);
  ASSERT_TRUE(recording) << error;
  EXPECT_EQ(recording->endResults, levels);
  EXPECT_FALSE(recording->events.empty());
  EXPECT_TRUE(recording->endPrefs.count("GOLD")) << "the end state holds the gold the wins paid";

  auto headless = test::RunStretchy("--headless --replay " + test::Quoted(file().string()));
  EXPECT_EQ(headless.code, 0) << headless.output;
  EXPECT_EQ(test::LevelLines(headless.output), levels) << headless.output;
  EXPECT_NE(headless.output.find("replay ended as recorded: frame " + std::to_string(recording->endFrame)),
            std::string::npos)
      << headless.output;

  // An empty DISPLAY counts as none. The skip leaves the test at this point, after the headless
  // checks have been made.
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display for the window replay";
  auto window = test::RunStretchy("--fps 15 --replay " + test::Quoted(file().string()), test::kWindowEnv);
  EXPECT_EQ(window.code, 0) << window.output;
  EXPECT_EQ(test::LevelLines(window.output), levels) << window.output;
}

TEST_F(RecordReplayTest, AReplayThatEndsOtherwiseThanRecordedFailsAndSaysHow) {
  ASSERT_EQ(recorded_.code, 0) << recorded_.output;
  // Changes the recorded result and leaves the input alone, so the replay plays as before and just
  // the comparison at the end fails. That is exit code 1, while a recording that is refused gives
  // 2.
  auto lost = Edited("lost.json", "Level 3: Win", "Level 3: Lose");
  auto r = test::RunStretchy("--headless --replay " + test::Quoted(lost.string()));
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_NE(r.output.find("did not end as recorded"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("level results differ"), std::string::npos) << r.output;
}

TEST_F(RecordReplayTest, ARecordingFromAnotherVersionOrMalformedIsRefusedClearly) {
  ASSERT_EQ(recorded_.code, 0) << recorded_.output;
  // Built from the version compiled into this test, so the search still finds its text when the
  // version number changes.
  const std::string ours = std::string("\"version\": \"") + STRETCHY_VERSION + "\"";
  struct Case {
    const char* name;
    fs::path file;
    const char* message;
  } cases[] = {
      {"other version", Edited("old.json", ours, "\"version\": \"0.0.1-old\""), "was recorded by stretchy 0.0.1-old"},
      {"not JSON", Edited("cut.json", "\"events\"", "\"events\" ]]"), "is not JSON"},
      {"bad event", Edited("event.json", "\"pointer\":\"down\"", "\"pointer\":\"sideways\""), "event 0"},
      {"no file", root_ / "missing.json", "cannot be read"},
  };
  for (const Case& c : cases) {
    auto r = test::RunStretchy("--headless --replay " + test::Quoted(c.file.string()));
    EXPECT_EQ(r.code, 2) << c.name << ": " << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.name << ": " << r.output;
  }
}

// The folder "rec" was filled by the recording run in SetUpTestSuite. The same recording replays
// well without --data-dir, so the folder is the cause of the refusal.
TEST_F(RecordReplayTest, AReplayNeverWritesIntoAFolderThatHoldsProgress) {
  ASSERT_EQ(recorded_.code, 0) << recorded_.output;
  auto r = test::RunStretchy("--headless --replay " + test::Quoted(file().string()) + " --data-dir " +
                             test::Quoted((root_ / "rec").string()));
  EXPECT_EQ(r.code, 2) << r.output;
  EXPECT_NE(r.output.find("already holds a game's progress"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace app
