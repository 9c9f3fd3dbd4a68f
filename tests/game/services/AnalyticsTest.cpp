/*
 * Checks the game's analytics calls from the moment they are made to the events the platform
 * records. Calls made before the services are up wait in a bounded queue and are replayed in order
 * once they are. Events meant to be sent once are guarded by flags in PlayerPrefs, which are
 * tested and set at sending time. If the platform is unavailable, nothing is recorded.
 */
#include "game/services/Analytics.h"

#include "engine/store/PlayerPrefs.h"
#include "tests/game/services/ServicesFixture.h"

namespace services_test {
namespace {

using eng::PlayerPrefs;
using AnalyticsTest = ServicesFixture;

// Both joystick calls are queued, because the flag is looked at only on replay: the first one
// sends and sets it, the second then finds it set and sends nothing. That is why three events come
// out of four queued event calls.
TEST_F(AnalyticsTest, CallsWaitForTheServicesAndGoOutInOrder) {
  Analytics::LogTapToPlay();  // no GameService at all
  GameService* s = AddGameService();
  Analytics::LogEndGameWin(3);  // the check has not answered yet
  Analytics::LogFirstLogJoystick();
  Analytics::LogFirstLogJoystick();
  Analytics::SetUserProperty("level_seen", "3");
  EXPECT_TRUE(analytics().Events().empty());
  EXPECT_EQ(PlayerPrefs::GetInt("first_use_joystik", 0), 0) << "the once-only flag is set only when sent";
  ASSERT_TRUE(Pump([&] { return s->ServicesInitialized; }));
  // Sent when the services came up, without waiting for another call.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"tap_to_play", "level_win_003", "first_use_joystik"}));
  EXPECT_EQ(analytics().userProperty("level_seen"), "3");
  EXPECT_EQ(PlayerPrefs::GetInt("first_use_joystik", 0), 1);
  Analytics::LogTapToPlay();
  EXPECT_EQ(EventNames().back(), "tap_to_play");
  EXPECT_EQ(Analytics::QueuedCount(), 0u);
}

// Levels 1 to kMaxQueued + 5 are queued, so levels 1 to 5 fall out and level 6 becomes the oldest.
// The last name is built without zero padding, which holds as long as kMaxQueued + 5 has at least
// three digits.
TEST_F(AnalyticsTest, AFullQueueDropsTheOldestAndSaysHowMany) {
  for (int level = 1; level <= static_cast<int>(Analytics::kMaxQueued) + 5; ++level) Analytics::LogEndGameWin(level);
  EXPECT_EQ(Analytics::QueuedCount(), Analytics::kMaxQueued);
  StartServices();
  auto names = EventNames();
  ASSERT_EQ(names.size(), Analytics::kMaxQueued);
  EXPECT_EQ(names.front(), "level_win_006");
  EXPECT_EQ(names.back(), "level_win_" + std::to_string(Analytics::kMaxQueued + 5));
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "5 calls made before the services were ready were dropped")) << log.Dump();
}

// Levels are padded to at least three digits and never cut: 5 gives 005 and 1234 stays whole. The
// sign is not counted as a digit, so -5 gives -005.
TEST_F(AnalyticsTest, EventNamesAndParameters) {
  StartServices();
  Analytics::LogEndGameWin(5);
  Analytics::LogEndGameWin(100);
  Analytics::LogEndGameWin(1234);
  Analytics::LogEndGameLose(7);
  Analytics::LogEndGameLose(-5);
  Analytics::LogCollectCoinLevel1(40);
  Analytics::LogTimeWinLevel1(12);
  Analytics::LogTimeLoseLevel1(9);
  Analytics::LogEventByName("video_reward_skip");
  Analytics::LogEventWatchVideo("video_reward_skip");
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"level_win_005", "level_win_100", "level_win_1234", "level_lose_007",
                                                    "level_lose_-005", "collect_coin_lvl_1", "time_win_level_1",
                                                    "time_lose_level_1", "video_reward_skip", "event_watch_video"}));
  auto events = analytics().Events();
  // The indexes follow the list of names above: 5 is collect_coin_lvl_1, 6 is time_win_level_1 and
  // 9 is event_watch_video.
  EXPECT_EQ(events[5]["params"]["coin"], 40);
  EXPECT_TRUE(events[5]["params"]["coin"].is_number_integer());
  EXPECT_EQ(events[6]["params"]["time"], 12);
  EXPECT_EQ(events[9]["params"]["watch_video"], "video_reward_skip");
}

// The order of the calls matters. The second key at level 2 is dropped because
// collect_key_the_first is not set yet, and it goes through at level 6 after the first key at
// level 3. The first rainbow tests that same flag, so it is already blocked, while the second
// rainbow has a flag of its own.
TEST_F(AnalyticsTest, OnceOnlyEventsAndTheirFlags) {
  StartServices();
  Analytics::LogFirstLogJoystick();
  Analytics::LogFirstLogJoystick();
  Analytics::LogLevelCollectKeyTheSecond(2);  // needs the first one before it
  Analytics::LogLevelCollectKeyTheFirst(3);
  Analytics::LogLevelCollectKeyTheFirst(4);
  Analytics::LogLevelCollectRainBowTheFirst(5);  // blocked: shares the first key's flag
  Analytics::LogLevelCollectKeyTheSecond(6);
  Analytics::LogLevelCollectKeyTheSecond(7);
  Analytics::LogLevelCollectRainBowTheSecond(8);
  Analytics::LogLevelCollectRainBowTheSecond(9);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"first_use_joystik", "collect_key_first_lvl_3",
                                                    "collect_key_second_lvl_6", "collect_rain_bow_second_lvl_8"}));
  for (const char* flag : {"first_use_joystik", "collect_key_the_first", "collect_key_the_second", "collect_rain_bow_the_second"})
    EXPECT_EQ(PlayerPrefs::GetInt(flag, 0), 1) << flag;
}

TEST_F(AnalyticsTest, UnavailablePlatformSendsNothingAndReachesNoPlayer) {
  plat::PlatformSettings::ApplyAssignment("analytics.dependencyStatus=\"UnavailableUpdaterequired\"");
  GameService* s = AddGameService();
  ASSERT_TRUE(Pump([&] { return s->serviceReady() == VerifyService::Error; }));
  Step(3);
  EXPECT_FALSE(s->ServicesInitialized);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "not ready: UnavailableUpdaterequired"));
  Analytics::LogTapToPlay();
  Analytics::SetUserProperty("a", "b");
  // The records hold user properties as well as events, so this covers both calls above.
  EXPECT_TRUE(analytics().records().empty());
  EXPECT_FALSE(NimbusRemoteConfig::InitSuccess) << "remote configuration stays off";
  EXPECT_EQ(NimbusRemoteConfig::GetIntConfig("config_show_rate_game", 4), 4);
}

}  // namespace
}  // namespace services_test
