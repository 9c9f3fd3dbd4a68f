/*
 * Checks how ad revenue is reported. Each impression goes out as its own analytics event, and its
 * value is also added to a running total per ad format kept in PlayerPrefs. That total is sent as
 * one threshold event when it is large enough or its period has run out. The tests seed the stored
 * period start, move the clock through Helper, send impressions and read the recorded events back.
 * A second fixture points the revenue server address at a local HTTP server and checks the form
 * that is posted.
 */
#include "game/services/AnalyticsRevenueAds.h"

#include <ctime>

#include "engine/store/PlayerPrefs.h"
#include "platform/analytics/RemoteConfigService.h"
#include "platform/attribution/AttributionService.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/game/services/ServicesFixture.h"

namespace services_test {
namespace {

using eng::PlayerPrefs;
using plat::PlatformSettings;

// The fields follow std::tm's own ranges: years count from 1900 and months from 0, so Local(2026,
// 3, 10, 12, 0) becomes tm_year 126 and tm_mon 2. The seconds stay 0 from the initialiser.
Helper::TimePoint Local(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  // With -1 mktime works out daylight saving for that date itself; the 0 left by the initialiser
  // would claim standard time and could shift the result by an hour.
  t.tm_isdst = -1;
  return Helper::Clock::from_time_t(std::mktime(&t));
}

// The members are filled by position: country, ad source, ad unit, placement (empty here), revenue
// and format label. The AdFormat passed to SendEvent is separate and picks the running total, so
// the tests also send this record as an interstitial.
ImpressionData Banner(double revenue) {
  return {"VN", "SimNetwork", "2123456789abcdef", "", revenue, "banner"};
}

class AnalyticsRevenueAdsTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // The platform is up (the per-impression event does not wait for the game's services).
    auto check = analytics().CheckAndFixDependenciesAsync();
    ASSERT_TRUE(Pump([&] { return check.IsCompleted(); }));
    // Noon on 10 March 2026 is the "today" that the dates in the tests below are counted from.
    SetNow(Local(2026, 3, 10, 12, 0));
  }
  void SetNow(Helper::TimePoint t) {
    now = t;
    Helper::SetClockForTests([this] { return now; });
  }
  std::vector<nlohmann::ordered_json> Events(const char* name) { return analytics().Events(name); }
  Helper::TimePoint now;
};

// The total grows 0.4, 0.8, 1.2, and only the third value passes the default threshold, so one sum
// of 1.2 is sent. Sending it puts the stored total back to 0 and starts a new period at the
// current time. The total is kept as a float, hence the tolerance on the sum.
TEST_F(AnalyticsRevenueAdsTest, BannerRevenueIsCollectedUntilItPassesTheThreshold) {
  for (int i = 0; i < 3; ++i) AnalyticsRevenueAds::SendEvent(Banner(0.4), AdFormat::banner);
  auto each = Events("ad_impression_nimbus");
  ASSERT_EQ(each.size(), 3u);
  for (const auto& e : each) EXPECT_DOUBLE_EQ(e["params"]["value"].get<double>(), 0.4);
  auto sum = Events("ad_impression_threshold");
  ASSERT_EQ(sum.size(), 1u) << "the first two impressions are only collected";
  EXPECT_NEAR(sum[0]["params"]["value"].get<double>(), 1.2, 1e-6);
  // The default of -1 tells a total that was written back as 0 from a key that was never stored.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("revenueAdbanner", -1.0f), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetString("time_login_check_revbanner", ""), Helper::FormatDateTime(now));
}

TEST_F(AnalyticsRevenueAdsTest, RevenueParametersInOrder) {
  ImpressionData d{"US", "NetA", "0123456789abcdef", "video_reward_skip", 0.0125, "video_reward"};
  AnalyticsRevenueAds::SendEvent(d, AdFormat::video_rewarded);
  auto events = Events("ad_impression_nimbus");
  ASSERT_EQ(events.size(), 1u);
  const auto& params = events[0]["params"];
  std::vector<std::pair<std::string, nlohmann::ordered_json>> got;
  for (auto it = params.begin(); it != params.end(); ++it) got.emplace_back(it.key(), it.value());
  // The parameters are an ordered_json, which keeps insertion order, so comparing lists of pairs
  // checks the order of the fields as well as their values.
  std::vector<std::pair<std::string, nlohmann::ordered_json>> expected = {
      {"ad_platform", "applovin"}, {"ad_source", "NetA"},       {"ad_unit_name", "0123456789abcdef"},
      {"currency", "USD"},         {"value", 0.0125},           {"placement", "video_reward_skip"},
      {"country_code", "US"},      {"ad_format", "video_reward"}};
  EXPECT_EQ(got, expected);
  EXPECT_TRUE(params["value"].is_number_float());
}

// Each format has its own key, "revenueAd" followed by the format name. The second banner brings
// that total to 1.2 and sends it, while the interstitial total stays at 0.6.
TEST_F(AnalyticsRevenueAdsTest, FormatsAreCollectedSeparately) {
  AnalyticsRevenueAds::SendEvent(Banner(0.6), AdFormat::banner);
  AnalyticsRevenueAds::SendEvent(Banner(0.6), AdFormat::interstitial);
  EXPECT_TRUE(Events("ad_impression_threshold").empty());
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("revenueAdbanner", 0.0f), 0.6f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("revenueAdinterstitial", 0.0f), 0.6f);
  AnalyticsRevenueAds::SendEvent(Banner(0.6), AdFormat::banner);
  EXPECT_EQ(Events("ad_impression_threshold").size(), 1u);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("revenueAdinterstitial", 0.0f), 0.6f);
}

TEST_F(AnalyticsRevenueAdsTest, PeriodThatRanOutReportsWhateverTheAmount) {
  PlayerPrefs::SetString("time_login_check_revbanner", Helper::FormatDateTime(Local(2026, 3, 9, 23, 0)));
  SetNow(Local(2026, 3, 9, 23, 59));
  AnalyticsRevenueAds::SendEvent(Banner(0.01), AdFormat::banner);
  EXPECT_TRUE(Events("ad_impression_threshold").empty()) << "the period runs to midnight plus one day";
  SetNow(Local(2026, 3, 10, 0, 1));
  AnalyticsRevenueAds::SendEvent(Banner(0.01), AdFormat::banner);
  auto sum = Events("ad_impression_threshold");
  ASSERT_EQ(sum.size(), 1u);
  EXPECT_NEAR(sum[0]["params"]["value"].get<double>(), 0.02, 1e-6);
}

// A start that cannot be parsed counts as a period that is over, so even 0.001 is sent. The start
// is then rewritten in the normal format, which lets the next period run as usual.
TEST_F(AnalyticsRevenueAdsTest, UnreadablePeriodStartClosesThePeriodAtOnce) {
  PlayerPrefs::SetString("time_login_check_revinterstitial", "31/02/2026 25:00");
  AnalyticsRevenueAds::SendEvent(Banner(0.001), AdFormat::interstitial);
  EXPECT_EQ(Events("ad_impression_threshold").size(), 1u);
  EXPECT_EQ(PlayerPrefs::GetString("time_login_check_revinterstitial", ""), Helper::FormatDateTime(now));
}

// The end is the start day's midnight plus maxDays, compared with noon on 10 March. A start on 9
// March with 2 days ends at midnight on 11 March and is open; one on 8 March ended at midnight
// today and is over. An empty start means no period has begun, so it is not over.
TEST_F(AnalyticsRevenueAdsTest, CheckConditionDayRules) {
  struct Case { std::string start; int maxDays; bool over; };
  for (const Case& c : {Case{"", 1, false}, Case{"garbage", 1, true}, Case{"2026-03-10 08:00:00", 1, false},
                        Case{"2026-03-09 23:00:00", 1, true}, Case{"2026-03-09 00:00:00", 2, false},
                        Case{"2026-03-08 00:00:00", 2, true}, Case{"2026-03-10 11:00:00", 0, true}})
    EXPECT_EQ(AnalyticsRevenueAds::CheckConditionDay(c.start, c.maxDays), c.over) << c.start << " / " << c.maxDays;
}

// Both remote values matter here. With the default period of one day the start on 7 March would be
// over and the first 0.2 sent at once; with 5 days it stays open until midnight on 12 March. The
// second impression makes 0.4, which passes 0.3 but not the default threshold.
TEST_F(AnalyticsRevenueAdsTest, RemoteThresholdAndPeriodApplyOnceActive) {
  WriteFile(dataDir / "remote_config.json",
            R"({"fetched": {}, "active": {"min_value_revenue": "0.3", "config_max_day_send_revenue": "5"},
                "hasFetched": true, "fetchTime": 0})");
  NimbusRemoteConfig::RemoteConfigServiceInit();
  ASSERT_TRUE(Pump([] { return NimbusRemoteConfig::InitSuccess; }));
  PlayerPrefs::SetString("time_login_check_revbanner", "2026-03-07 12:00:00");  // 3 days ago: within 5
  AnalyticsRevenueAds::SendEvent(Banner(0.2), AdFormat::banner);
  EXPECT_TRUE(Events("ad_impression_threshold").empty());
  AnalyticsRevenueAds::SendEvent(Banner(0.2), AdFormat::banner);
  EXPECT_EQ(Events("ad_impression_threshold").size(), 1u) << "0.4 passes the remote threshold of 0.3";
}

TEST_F(AnalyticsRevenueAdsTest, InitReadsBothIdentifiersAndSwallowsAFailure) {
  AnalyticsRevenueAds::Init();
  EXPECT_EQ(AnalyticsRevenueAds::AttributionDeviceID, plat::AttributionService::Get().GetAppsFlyerId());
  ASSERT_TRUE(Pump([] { return !AnalyticsRevenueAds::AnalyticsInstanceID.empty(); }));
  EXPECT_EQ(AnalyticsRevenueAds::AnalyticsInstanceID.size(), 32u);

  AnalyticsRevenueAds::ResetState();
  PlatformSettings::ApplyAssignment("analytics.instanceIdFails=true");
  AnalyticsRevenueAds::Init();
  // The condition never holds, so this just runs for 80 ms to give the failing request time to
  // answer; the result of Pump is of no interest.
  Pump([] { return false; }, std::chrono::milliseconds(80));
  EXPECT_TRUE(AnalyticsRevenueAds::AnalyticsInstanceID.empty());
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
}

// Adds a local HTTP server that keeps the last request body and replies with the current value of
// status, which a test may change between requests. Both identifiers are set to fixed text so the
// whole form can be compared.
class RevenueServerTest : public AnalyticsRevenueAdsTest {
 protected:
  void SetUp() override {
    AnalyticsRevenueAdsTest::SetUp();
    http.server().Post(AnalyticsRevenueAds::kServerPath, [this](const httplib::Request& req, httplib::Response& res) {
      body = req.body;
      res.status = status;
      res.set_content("{}", "application/json");
    });
    ASSERT_TRUE(http.Start());
    ServiceSettings::Current().revenueServer = "http://127.0.0.1:" + std::to_string(http.port());
    AnalyticsRevenueAds::AttributionDeviceID = "1700000000000-1234567890123456789";
    AnalyticsRevenueAds::AnalyticsInstanceID = "0123456789abcdef0123456789abcdef";
  }
  void TearDown() override {
    // The handler uses members of this fixture, so the server stops before the rest is taken down.
    http.Stop();
    AnalyticsRevenueAdsTest::TearDown();
  }
  // Returns only after the request has finished, so body and the log can be read straight away.
  void Send() {
    ImpressionData d{"US", "Net A", "0123456789abcdef", "end_game_win", 0.0012, "interstitial"};
    auto done = AnalyticsRevenueAds::SendEventServer(d, AdFormat::interstitial);
    ASSERT_TRUE(Pump([&] { return done.IsCompleted(); }));
  }
  eng::test::LocalHttpServer http;
  std::string body;
  int status = 200;
};

// The space in "Net A" arrives percent-encoded as %20, and 0.0012 is written as a plain decimal
// without an exponent. Country and placement are not part of this form.
TEST_F(RevenueServerTest, FormArrivesWithItsFieldsInOrder) {
  Send();
  EXPECT_EQ(body,
            "platform=0&packagename=com.nimbusteam.stretchy&ad_platform=applovin&ad_source=Net%20A"
            "&ad_unit_name=0123456789abcdef&ad_format=interstitial&currency=USD&value=0.0012"
            "&appsflyer_id=1700000000000-1234567890123456789&firebase_id=0123456789abcdef0123456789abcdef");
  EXPECT_TRUE(log.Contains(eng::LogType::Log, "SendAnalystic Done"));
}

TEST_F(RevenueServerTest, ServerErrorsAreOnlyLoggedWithoutTheAddress) {
  status = 500;
  Send();
  EXPECT_TRUE(log.Contains(eng::LogType::Log, "SendAnalystic ex HTTP 500"));
  // With the server stopped the request fails without an HTTP status. The log is cleared so that
  // the line from the 500 reply cannot satisfy the second check.
  http.Stop();
  log.Clear();
  Send();
  EXPECT_TRUE(log.Contains(eng::LogType::Log, "SendAnalystic ex"));
  EXPECT_FALSE(log.Dump().find("127.0.0.1") != std::string::npos) << log.Dump();
}

}  // namespace
}  // namespace services_test
