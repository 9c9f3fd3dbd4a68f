/*
 * Hands argument lists straight to ParseCommandLine and checks the error text or the options that
 * come back; no process is started. Game options arrive in the returned result. Platform options
 * take another path: they change PlatformSettings, which is shared by the whole process, so the
 * test that reads them back resets it before and after.
 */
#include <gtest/gtest.h>

#include "app/src/CommandLine.h"
#include "platform/core/PlatformSettings.h"

namespace app {
namespace {

// One command line and the part of the error message it must give; a fragment is enough, so the
// rest of the wording can change freely.
struct Case {
  std::vector<std::string> args;
  std::string errorFragment;  // empty: valid
};

// Covers both spellings, "--frames 10" and "--frames=10", and the edges of the ranges: a speed of
// 32 passes and 33 does not. Some values are refused for their company, not their size: "--speed
// 4" is in range but needs --autoplay or --replay. The last case shows that a valid platform flag
// does not hide an unknown option after it.
TEST(CommandLineTest, RejectsUnknownFlagsAndBadValuesWithAClearMessage) {
  const Case cases[] = {
      {{"--headless", "--frames", "10"}, ""},
      {{"--frames=10", "--seed=0", "--fps", "30"}, ""},
      {{"--level", "3", "--levels", "2", "--autoplay", "--data-dir", "/tmp/x"}, ""},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "--frames needs a whole number"},
      {{"--frames", "12abc"}, "not '12abc'"},
      {{"--seed", "-1"}, "--seed needs a whole number"},
      {{"--fps", "100000"}, "--fps needs a whole number"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--levels", "0"}, "--levels needs a whole number"},
      {{"--autoplay", "--speed", "32"}, ""},
      {{"--autoplay", "--speed", "33"}, "--speed needs a whole number from 1 to 32"},
      {{"--speed", "4"}, "--speed needs --autoplay or --replay"},
      {{"--script"}, "--script needs a value"},
      {{"--autoplay", "--level-shots", "docs/levels"}, ""},
      {{"--level-shots="}, "--level-shots needs a folder"},
      // Platform flags the stand-ins' settings could not apply are usage errors too.
      {{"--headless", "--platform"}, "--platform needs a value"},
      {{"--platform", "nonsense"}, "--platform needs a setting PATH=VALUE"},
      {{"--platform="}, "--platform needs a setting PATH=VALUE"},
      {{"--platform-file", "/nonexistent/settings.json"}, "not a readable settings file"},
      {{"--platform", "ads.banner.fillRate=0", "--bogus"}, "unknown option '--bogus'"},
  };
  for (const Case& c : cases) {
    ParseResult r = ParseCommandLine(c.args);
    std::string joined;
    for (auto& a : c.args) joined += a + " ";
    // Valid cases need a branch of their own, because searching for an empty fragment succeeds in
    // any string and would let an unexpected error pass.
    if (c.errorFragment.empty()) {
      EXPECT_TRUE(r.ok()) << joined << "-> " << r.error;
    } else {
      EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << joined << "-> '" << r.error << "'";
    }
  }
}

TEST(CommandLineTest, ReadsValues) {
  ParseResult r = ParseCommandLine(
      {"--headless", "--frames", "90", "--seed", "7", "--fps=30", "--level", "4", "--level-shots", "shots"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.options.headless);
  // The fallbacks here and for the level differ from the expected values, so an option that was
  // not stored fails the comparison instead of throwing. levels was not given and must stay empty
  // rather than take a default.
  EXPECT_EQ(r.options.frames.value_or(0), 90);
  EXPECT_EQ(r.options.seed, 7u);
  EXPECT_EQ(r.options.fps, 30);
  EXPECT_EQ(r.options.level.value_or(-1), 4);
  EXPECT_FALSE(r.options.levels.has_value());
  EXPECT_EQ(r.options.levelShots, "shots");
}

TEST(CommandLineTest, PlatformFlagsGoToTheStandInsAndTheRestIsTheGames) {
  // Clears overrides that an earlier test in the same process may have set; the reset at the end
  // does the same for later tests.
  plat::PlatformSettings::Reset();
  ParseResult r = ParseCommandLine({"--headless", "--platform", "ads.rewarded.fillRate=0", "--frames", "5",
                                    "--platform=network.reachability=none", "--script", "tour.json"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames.value_or(0), 5);
  EXPECT_EQ(r.options.script, "tour.json");
  // The fallbacks 1.0 and "auto" differ from the values on the command line, so a match proves
  // that the override was stored, once in each spelling of --platform.
  EXPECT_DOUBLE_EQ(plat::PlatformSettings::Number("ads.rewarded.fillRate", 1.0), 0.0);
  EXPECT_EQ(plat::PlatformSettings::String("network.reachability", "auto"), "none");
  EXPECT_NE(UsageText().find("--platform PATH=VAL"), std::string::npos) << "--help names the override flag";
  plat::PlatformSettings::Reset();
}

}  // namespace
}  // namespace app
