/*
 * Checks that configuring the application changes just the settings that are given, and that the
 * test run itself starts with the expected identity and content folder. The settings are static,
 * so the fixture copies them before each test body and writes them back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Application.h"
#include "engine/runtime/ApplicationSettings.h"

namespace eng {
namespace {

// Restores what the test support configured, so later tests see the usual folders.
class ApplicationSettingsTest : public ::testing::Test {
 protected:
  void TearDown() override { Application::Configure(saved); }
  // Filled while the fixture is constructed, before the test body can call Configure. It also
  // serves as the expected value for settings that must not change.
  ApplicationSettings saved{Application::productName(), Application::identifier(), Application::version(),
                            Application::persistentDataPath(), Application::contentPath()};
};

TEST_F(ApplicationSettingsTest, ConfigureSetsWhatIsGivenAndKeepsTheRest) {
  // Members left out of the initializer keep their defaults, which Configure treats as not given.
  Application::Configure({.productName = "Tester", .contentPath = "/tmp/tester-content"});
  EXPECT_EQ(Application::productName(), "Tester");
  EXPECT_EQ(Application::contentPath(), "/tmp/tester-content");
  EXPECT_EQ(Application::identifier(), saved.identifier);
  EXPECT_EQ(Application::version(), saved.version);
  EXPECT_EQ(Application::persistentDataPath(), saved.persistentDataPath);
}

TEST_F(ApplicationSettingsTest, TestsRunWithTheGamesIdentityAndTheSourceContent) {
  EXPECT_EQ(Application::productName(), "Stretchy");
  EXPECT_EQ(Application::identifier(), "com.stretchy.game");
  EXPECT_TRUE(std::filesystem::exists(Application::contentPath() / "build.json"));
}

}  // namespace
}  // namespace eng
