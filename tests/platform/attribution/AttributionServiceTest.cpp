/*
 * Checks that the attribution device id survives a restart, and that SDK calls end up as JSON
 * lines in the data folder without the developer key.
 */
#include "platform/attribution/AttributionService.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonLinesLog.h"
#include "tests/platform/PlatformFixture.h"

namespace plat::test {
namespace {

using AttributionServiceTest = PlatformFixture;

// The id is 13 characters, a dash and 19 more, 33 in all.
TEST_F(AttributionServiceTest, DeviceIdIsMadeOnceAndKept) {
  std::string id = AttributionService::Get().GetAppsFlyerId();
  EXPECT_EQ(id.size(), 33u) << id;
  EXPECT_EQ(id[13], '-');
  eng::World::Reset();
  EXPECT_EQ(AttributionService::Get().GetAppsFlyerId(), id);
}

TEST_F(AttributionServiceTest, EventsGoToTheJsonLinesFileAndKeysNowhere) {
  auto& a = AttributionService::Get();
  a.InitSdk("secretDevKey0123456789", "1234567890");
  a.SendEvent("event_video_reward_clicked", {{"clicked_video", "clicked_video"}});
  auto lines = JsonLinesLog::ReadFile(dataDir / "attribution.jsonl");
  // InitSdk writes a line of its own, so the event is the second one.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["name"], "event_video_reward_clicked");
  EXPECT_EQ(lines[1]["values"]["clicked_video"], "clicked_video");
  EXPECT_EQ(ReadFile(dataDir / "attribution.jsonl").find("secretDevKey"), std::string::npos);
  EXPECT_EQ(a.Events("event_video_reward_clicked").size(), 1u);
}

}  // namespace
}  // namespace plat::test
