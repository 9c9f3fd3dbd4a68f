/*
 * Checks how remote values reach the game's lookups: the service first accepts its defaults, a
 * fetch brings new values, and only activation lets the getters return them. The service reads
 * from files in the test's data folder, so Remote plays the server and PreviouslyActivated plants
 * the state of an earlier run. Planted state must be written before init and remote values before
 * the fetch that should find them. The state is static and the service answers some time after a
 * call, so tests pump until a flag, a task or a log line shows that a step is done.
 */
#include "game/services/NimbusRemoteConfig.h"

#include "platform/analytics/RemoteConfigService.h"
#include "tests/game/services/ServicesFixture.h"

namespace services_test {
namespace {

using plat::PlatformSettings;

class NimbusRemoteConfigTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    previousContent = eng::Application::contentPath();
    // The content path belongs to the whole application, so the old one is kept and put back in
    // TearDown.
    eng::Application::SetContentPath(dataDir / "content");
    PlatformSettings::ApplyAssignment("remoteConfig.source=\"file\"");
    PlatformSettings::ApplyAssignment("remoteConfig.file=\"data/remote_config.json\"");
  }
  void TearDown() override {
    eng::Application::SetContentPath(previousContent);
    ServicesFixture::TearDown();
  }
  void Remote(const std::string& json) { WriteFile(dataDir / "content" / "data" / "remote_config.json", json); }
  // Values activated in an earlier run, as the service keeps them.
  void PreviouslyActivated(const std::string& json) {
    // The same values are entered as fetched and as active, so they count without a fetch in this
    // run. The argument is pasted in unescaped and must be a complete JSON object.
    WriteFile(dataDir / "remote_config.json",
              R"({"fetched": )" + json + R"(, "active": )" + json + R"(, "hasFetched": true, "fetchTime": 0})");
  }
  // The call only starts the work; InitSuccess turns true when the service has answered.
  void Init() {
    NimbusRemoteConfig::RemoteConfigServiceInit();
    ASSERT_TRUE(Pump([] { return NimbusRemoteConfig::InitSuccess; }));
  }
  // A completed task may also have failed, and even after a success the values are not active yet.
  void FetchAndWait() {
    auto task = NimbusRemoteConfig::FetchData();
    ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
  }
  // Compares whole messages, so a line that merely contains the text is not counted; each match
  // adds 1.
  int Count(const std::string& line) {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.message == line;
    return n;
  }
  std::filesystem::path previousContent;
};

// The stored 9 exists before init, yet the lookup gives the caller's 4 until InitSuccess is set,
// and 9 from then on. A key without a value keeps giving the caller's default.
TEST_F(NimbusRemoteConfigTest, LookupsUseDefaultsUntilTheServiceAcceptedItsDefaults) {
  PreviouslyActivated(R"({"config_show_rate_game": "9"})");
  NimbusRemoteConfig::RemoteConfigServiceInit();
  EXPECT_EQ(NimbusRemoteConfig::GetIntConfig("config_show_rate_game", 4), 4) << "a cached value waits for the defaults step";
  ASSERT_TRUE(Pump([] { return NimbusRemoteConfig::InitSuccess; }));
  EXPECT_TRUE(log.Contains(eng::LogType::Log, "RemoteConfig configured and ready!"));
  EXPECT_EQ(NimbusRemoteConfig::GetIntConfig("config_show_rate_game", 4), 9);
  EXPECT_EQ(NimbusRemoteConfig::GetIntConfig("absent", 1000), 1000);
}

TEST_F(NimbusRemoteConfigTest, SecondInitDoesNothing) {
  Init();
  NimbusRemoteConfig::RemoteConfigServiceInit();
  // The condition is never true, so this runs the loop for the full 80 ms and gives a second
  // answer time to log its line.
  Pump([] { return false; }, std::chrono::milliseconds(80));
  EXPECT_EQ(Count("RemoteConfig configured and ready!"), 1);
}

TEST_F(NimbusRemoteConfigTest, FetchedValuesAnswerOnlyAfterActivation) {
  Init();
  // The delay keeps the fetch open long enough for a lookup between the call and its answer.
  PlatformSettings::ApplyAssignment("remoteConfig.latencySeconds=0.1");
  Remote(R"({"config_check_internet": "false", "config_max_day_send_revenue": "3", "min_value_revenue": "0.25",
             "next_reward_end_game_user_lose_it": "true", "name": "tundra"})");
  auto task = NimbusRemoteConfig::FetchData();
  EXPECT_TRUE(log.Contains(eng::LogType::Log, "Fetching data..."));
  EXPECT_TRUE(NimbusRemoteConfig::GetBoolConfig("config_check_internet", true)) << "not fetched yet";
  ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
  EXPECT_TRUE(log.Contains(eng::LogType::Log, "Fetch completed successfully!"));
  EXPECT_TRUE(NimbusRemoteConfig::GetBoolConfig("config_check_internet", true)) << "fetched, not yet active";
  // Activation is a step of its own after the fetch, and this log line marks its end.
  ASSERT_TRUE(Pump([&] { return log.Contains(eng::LogType::Log, "Remote data loaded and ready (last fetch time "); }));
  EXPECT_FALSE(NimbusRemoteConfig::GetBoolConfig("config_check_internet", true));
  EXPECT_EQ(NimbusRemoteConfig::GetIntConfig("config_max_day_send_revenue", 1), 3);
  EXPECT_FLOAT_EQ(NimbusRemoteConfig::GetFloatConfig("min_value_revenue", 1.0f), 0.25f);
  EXPECT_EQ(NimbusRemoteConfig::GetStringConfig("name", "x"), "tundra");
  EXPECT_EQ(NimbusRemoteConfig::GetStringConfig("other", "x"), "x");
}

TEST_F(NimbusRemoteConfigTest, ValuesThatDoNotParseGiveTheDefault) {
  // Values arrive as text and are converted by the getter that asks. The number 99999999999 lies
  // above 2147483647, so the lookup gives the default 7 and not a clipped value.
  PreviouslyActivated(R"({"min_value_revenue": "lots", "config_show_rate_game": "4.5",
                          "config_check_internet": "maybe", "big": "99999999999"})");
  Init();
  EXPECT_FLOAT_EQ(NimbusRemoteConfig::GetFloatConfig("min_value_revenue", 1.0f), 1.0f);
  EXPECT_EQ(NimbusRemoteConfig::GetIntConfig("config_show_rate_game", 4), 4);
  EXPECT_EQ(NimbusRemoteConfig::GetIntConfig("big", 7), 7) << "out of the int range";
  EXPECT_TRUE(NimbusRemoteConfig::GetBoolConfig("config_check_internet", true));
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "config_check_internet is not a boolean"));
}

TEST_F(NimbusRemoteConfigTest, FailedFetchesStillMarkTheLoadAndSayWhy) {
  PlatformSettings::ApplyAssignment("analytics.dependencyStatus=\"UnavailableOther\"");  // the service only holds the flag
  GameService* s = AddGameService();
  struct Case { const char* setting; const char* line; };
  // The flag says that the fetch has ended, not that it worked. The first setting stays on during
  // the second case, so throttling must be reported even with failFetch set; clearing the log
  // keeps the first case's lines from answering for the second.
  for (const Case& c : {Case{"remoteConfig.failFetch=true", "Fetch failed for unknown reason"},
                        Case{"remoteConfig.throttleSeconds=600", "Fetch throttled until "}}) {
    s->IsLoadRemoteConfigSucces = false;
    log.Clear();
    PlatformSettings::ApplyAssignment(c.setting);
    FetchAndWait();
    EXPECT_TRUE(s->IsLoadRemoteConfigSucces) << c.setting;
    EXPECT_TRUE(log.Contains(eng::LogType::Log, "Fetch encountered an error.")) << c.setting;
    EXPECT_TRUE(log.Contains(eng::LogType::Log, c.line)) << c.setting << "\n" << log.Dump();
  }
}

TEST_F(NimbusRemoteConfigTest, OfflineFetchKeepsDefaults) {
  Init();
  // The value 2 is there to be fetched, so only the missing network explains that the lookup stays
  // at 4.
  Remote(R"({"config_show_rate_game": "2"})");
  eng::Reachability::SetOverride(eng::NetworkReachability::NotReachable);
  FetchAndWait();
  Step(3);
  EXPECT_EQ(NimbusRemoteConfig::GetIntConfig("config_show_rate_game", 4), 4);
}

TEST_F(NimbusRemoteConfigTest, ContinuationsOfAnEarlierRunAreIgnored) {
  NimbusRemoteConfig::RemoteConfigServiceInit();
  // The answer to the first init is still under way here. If it could set InitSuccess, the next
  // run would look ready before its own defaults step.
  NimbusRemoteConfig::ResetState();  // the run ends before the service answered
  Pump([] { return false; }, std::chrono::milliseconds(80));
  EXPECT_FALSE(NimbusRemoteConfig::InitSuccess);
}

}  // namespace
}  // namespace services_test
