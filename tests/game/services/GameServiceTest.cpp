/*
 * Checks how the game's services start. The service first verifies the platform, then sets up
 * analytics in a fixed order, and waits a limited time for the progression record it reports. A
 * failed check or a record that never loads leaves ServicesInitialized false and an error in the
 * log.
 */
#include "game/services/GameService.h"

#include "game/core/progression/PegasusDataLevel.h"
#include "tests/game/services/ServicesFixture.h"

namespace services_test {
namespace {

using plat::PlatformSettings;
using GameServiceTest = ServicesFixture;

TEST_F(GameServiceTest, InitialisesInOrderOnceThePlatformIsReady) {
  GameService* s = AddGameService();
  EXPECT_EQ(s->serviceReady(), VerifyService::Verifying);
  EXPECT_FALSE(s->ServicesInitialized);
  ASSERT_TRUE(Pump([&] { return s->ServicesInitialized; }));
  EXPECT_EQ(s->serviceReady(), VerifyService::Done);
  std::vector<std::string> order;
  // All kinds of record share one list, so their order across kinds can be compared. Records
  // without a name, such as the session timeout, appear as their kind alone.
  for (const auto& r : analytics().records())
    order.push_back(r["kind"].get<std::string>() + (r.contains("name") ? ":" + r["name"].get<std::string>() : ""));
  EXPECT_EQ(order, (std::vector<std::string>{"collection", "user_property:last_login", "user_property:app_version",
                                             "user_property:current_level", "session_timeout"}));
  EXPECT_EQ(analytics().userProperty("app_version"), "20002");
  EXPECT_EQ(analytics().userProperty("current_level"), "level: 1, levelType: Normal");
  // The last_login property holds a day of the year as text, so 366 is possible in leap years.
  int day = std::stoi(*analytics().userProperty("last_login"));
  EXPECT_GE(day, 1);
  EXPECT_LE(day, 366);
  EXPECT_EQ(analytics().sessionTimeout(), std::chrono::minutes(30));
  EXPECT_TRUE(log.Contains(eng::LogType::Log, "Fetching data..."));
  // The instance identifier and the remote configuration arrive after ServicesInitialized is set,
  // so each is waited for on its own.
  ASSERT_TRUE(Pump([] { return !AnalyticsRevenueAds::AnalyticsInstanceID.empty(); }));
  EXPECT_FALSE(AnalyticsRevenueAds::AttributionDeviceID.empty());
  ASSERT_TRUE(Pump([&] { return s->IsLoadRemoteConfigSucces; })) << "the fetch ends and says so";
}

// The argument false leaves out the progression record. The service is still waiting after 300
// frames and has given up by frame 601. Properties set before the missing step, such as
// app_version, are kept, and IsLoadRemoteConfigSucces turns true even though the start failed.
TEST_F(GameServiceTest, MissingProgressionRecordTurnsAnalyticsOffForTheRun) {
  GameService* s = AddGameService(false);
  ASSERT_TRUE(Pump([&] { return s->serviceReady() != VerifyService::Verifying; }));
  Step(300);
  EXPECT_FALSE(log.Contains(eng::LogType::Error, "Analytics initialization failed")) << "the record may still load";
  Step(301);
  EXPECT_FALSE(s->ServicesInitialized);
  EXPECT_TRUE(s->IsLoadRemoteConfigSucces);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Analytics initialization failed: the progression record is not loaded"));
  EXPECT_TRUE(analytics().userProperty("app_version").has_value()) << "steps already done stay done";
}

TEST_F(GameServiceTest, ARecordThatLoadsAfterThePlatformIsReadyIsWaitedFor) {
  GameService* s = AddGameService(false);
  ASSERT_TRUE(Pump([&] { return s->serviceReady() == VerifyService::Done; }));
  // Thirty frames are well inside the time the service waits for the record, so adding the game
  // manager now lets the remaining steps run.
  Step(30);
  AddGameManager();  // the main scene came up late
  ASSERT_TRUE(Pump([&] { return s->ServicesInitialized; })) << log.Dump();
  EXPECT_EQ(analytics().userProperty("current_level"), "level: 1, levelType: Normal");
  EXPECT_FALSE(log.Contains(eng::LogType::Error, "Analytics initialization failed"));
}

// The check throws when it is started instead of answering later, so the service reaches Error
// within a few frames and there is no reply to wait for.
TEST_F(GameServiceTest, ThrowingCheckIsAnErrorNotACrash) {
  PlatformSettings::ApplyAssignment("analytics.dependencyCheckThrows=true");
  GameService* s = AddGameService();
  Step(3);
  EXPECT_EQ(s->serviceReady(), VerifyService::Error);
  EXPECT_FALSE(s->ServicesInitialized);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "not ready: dependency check could not be started"));
}

TEST_F(GameServiceTest, ProgressText) {
  PegasusDataLevel record;
  EXPECT_EQ(GameService::ProgressText(record), "level: 1, levelType: Normal");
}

}  // namespace
}  // namespace services_test
