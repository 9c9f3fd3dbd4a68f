/*
 * Takes remote config from a source, a file under the content path or a local HTTP server, through
 * fetch and activation to typed values. A successful fetch only parks its result; readers see the
 * last activated set until ActivateAsync swaps the new one in, and a failed fetch leaves that set
 * alone. The tests start the asynchronous calls, pump until they end, then look at status, keys
 * and values. Settings and the content path are global, so the fixture prepares them before a test
 * touches the service.
 */
#include "platform/analytics/RemoteConfigService.h"

#include <nlohmann/json.hpp>

#include "tests/engine/net/LocalHttpServer.h"
#include "tests/platform/PlatformFixture.h"

namespace plat::test {
namespace {

using namespace std::chrono_literals;

class RemoteConfigServiceTest : public PlatformFixture {
 protected:
  // The base SetUp runs first because contentDir is built from the fixture's dataDir. The file
  // setting is relative to the content path, so it has to match the place Source() writes to,
  // contentDir/data/remote_config.json.
  void SetUp() override {
    PlatformFixture::SetUp();
    contentDir = dataDir / "content";
    previousContent = eng::Application::contentPath();
    eng::Application::SetContentPath(contentDir);
    PlatformSettings::ApplyAssignment("remoteConfig.file=\"data/remote_config.json\"");
    PlatformSettings::ApplyAssignment("remoteConfig.source=\"file\"");
  }
  void TearDown() override {
    // The content path outlives the test, so it goes back to the saved one or later tests would
    // look into this test's folder.
    eng::Application::SetContentPath(previousContent);
    PlatformFixture::TearDown();
  }
  void Source(const std::string& text) { WriteFile(contentDir / "data" / "remote_config.json", text); }

  // Completed includes faulted, so this serves failing fetches too. A timeout is recorded as a
  // failed expectation but does not stop the test; the caller then gets back a task that has not
  // ended.
  template <typename T>
  Task<T> Wait(Task<T> task) {
    EXPECT_TRUE(Pump([&] { return task.IsCompleted(); }));
    return task;
  }
  RemoteConfigService& rc() { return RemoteConfigService::Get(); }

  std::filesystem::path contentDir, previousContent;
};

TEST_F(RemoteConfigServiceTest, FetchedValuesAreReadableOnlyAfterActivation) {
  Source(R"({"min_value_revenue": "0.5", "config_show_rate_game": 6, "config_check_internet": false})");
  // A cache lifetime of 0 s makes every cached fetch stale, so the source is read.
  EXPECT_TRUE(Wait(rc().FetchAsync(0s)).IsCompletedSuccessfully());
  EXPECT_EQ(rc().Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_TRUE(rc().Keys().empty()) << "fetched, not active";
  EXPECT_TRUE(Wait(rc().ActivateAsync()).Result());
  EXPECT_EQ(rc().GetValue("min_value_revenue").DoubleValue(), 0.5);
  EXPECT_EQ(rc().GetValue("config_show_rate_game").LongValue(), 6) << "numbers arrive as their text";
  EXPECT_EQ(rc().GetValue("config_check_internet").BooleanValue(), false);
  EXPECT_EQ(rc().GetValue("absent").source(), ValueSource::StaticValue);
  EXPECT_FALSE(Wait(rc().ActivateAsync()).Result()) << "nothing new to activate";
}

TEST_F(RemoteConfigServiceTest, CachedValuesAreReusedWithinTheirLifetimeAndKeptAcrossRuns) {
  Source(R"({"k": "1"})");
  Wait(rc().FetchAsync(3h));
  Wait(rc().ActivateAsync());
  Source(R"({"k": "2"})");
  Wait(rc().FetchAsync(3h));
  EXPECT_EQ(rc().sourceReads(), 1) << "a fresh cache is not refetched";
  Wait(rc().FetchAsync(0s));
  EXPECT_EQ(rc().sourceReads(), 2);
  eng::World::Reset();  // next run: the activated value is still there, the new fetch is pending activation
  EXPECT_EQ(rc().GetValue("k").StringValue(), "1");
  // The "2" was fetched before the reset, so this activation has to find it in what was kept on
  // disk.
  Wait(rc().ActivateAsync());
  EXPECT_EQ(rc().GetValue("k").StringValue(), "2");
}

TEST_F(RemoteConfigServiceTest, FailuresReportStatusAndKeepActiveValues) {
  Source(R"({"k": "1"})");
  Wait(rc().FetchAsync(0s));
  Wait(rc().ActivateAsync());
  struct Case { std::string setup; FetchFailureReason reason; };
  for (const Case& c : {Case{"remoteConfig.failFetch=true", FetchFailureReason::Error},
                        Case{"offline", FetchFailureReason::Error},
                        Case{"malformed", FetchFailureReason::Error},
                        Case{"remoteConfig.throttleSeconds=60", FetchFailureReason::Throttled}}) {
    // Drops the previous case's assignment, so only one cause of failure is active at a time. The
    // reset also clears what SetUp assigned, hence the file path is set again.
    PlatformSettings::Reset();
    PlatformSettings::ApplyAssignment("remoteConfig.latencySeconds=0");
    PlatformSettings::ApplyAssignment("remoteConfig.file=\"data/remote_config.json\"");
    eng::Reachability::SetOverride(c.setup == "offline" ? eng::NetworkReachability::NotReachable
                                                        : eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Outside the malformed case the source holds a good "3", so a failed fetch that still changed
    // the active values would show up as "3" instead of "1".
    Source(c.setup == "malformed" ? R"({"k": "2", )" : R"({"k": "3"})");
    if (c.setup.find('=') != std::string::npos) PlatformSettings::ApplyAssignment(c.setup);
    auto task = Wait(rc().FetchAsync(0s));
    EXPECT_TRUE(task.IsFaulted()) << c.setup;
    EXPECT_EQ(rc().Info().lastFetchStatus, LastFetchStatus::Failure) << c.setup;
    EXPECT_EQ(rc().Info().lastFetchFailureReason, c.reason) << c.setup;
    EXPECT_EQ(rc().GetValue("k").StringValue(), "1") << c.setup << ": active values stay";
  }
  // Reads what the last case left behind, so the throttled case must stay last. The throttle is 60
  // s; asking for more than 50 leaves 10 s for a slow run.
  EXPECT_GT(rc().Info().throttledEndTime, std::chrono::system_clock::now() + 50s);
}

TEST_F(RemoteConfigServiceTest, HttpSourceIsFetchedWithASizeCap) {
  eng::test::LocalHttpServer http;
  std::string answer = R"({"k": "from-http"})";
  // The handler holds answer by reference, so assigning to it later changes the next response
  // without a new route.
  http.server().Get("/rc", [&](const httplib::Request&, httplib::Response& res) { res.set_content(answer, "application/json"); });
  ASSERT_TRUE(http.Start());
  PlatformSettings::ApplyAssignment("remoteConfig.source=\"http\"");
  PlatformSettings::Set("remoteConfig.url", http.Url("/rc"));
  EXPECT_TRUE(Wait(rc().FetchAsync(0s)).IsCompletedSuccessfully());
  Wait(rc().ActivateAsync());
  EXPECT_EQ(rc().GetValue("k").StringValue(), "from-http");

  // The body is 7 + 70000 + 2 = 70009 bytes of valid JSON, so only its size can be the reason for
  // the refusal.
  answer = "{\"k\": \"" + std::string(70000, 'x') + "\"}";
  EXPECT_TRUE(Wait(rc().FetchAsync(0s)).IsFaulted()) << "an oversized answer is refused";
  EXPECT_EQ(rc().GetValue("k").StringValue(), "from-http");
  http.Stop();
}

TEST_F(RemoteConfigServiceTest, UnreadableStoreIsReportedAndIgnored) {
  // This is the service's own store, directly in dataDir, not the source file of the same name
  // under the content path. It is written before the first rc() call so that loading meets the
  // cut-off JSON.
  WriteFile(dataDir / "remote_config.json", "{\"active\": 12");
  EXPECT_TRUE(rc().Keys().empty());
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "unreadable"));
}

TEST(ConfigValueTest, TypedReadingsRefuseWhatDoesNotFit) {
  struct Case { std::string text; std::optional<bool> b; std::optional<int64_t> l; std::optional<double> d; };
  // An empty optional means the reading is refused. "1" fits all three types, while "7" with
  // blanks around it is a number but no boolean. Empty text is false yet not zero, "12abc" is not
  // read as 12, and 99999999999 needs more than 32 bits.
  for (const Case& c : {Case{"true", true, {}, {}}, Case{"1", true, 1, 1.0}, Case{"OFF", false, {}, {}},
                        Case{"", false, {}, {}}, Case{"12abc", {}, {}, {}}, Case{" 7 ", {}, 7, 7.0},
                        Case{"0.25", {}, {}, 0.25}, Case{"nan", {}, {}, {}}, Case{"99999999999", {}, 99999999999, 99999999999.0}}) {
    ConfigValue v(c.text, ValueSource::RemoteValue);
    EXPECT_EQ(v.BooleanValue(), c.b) << "'" << c.text << "'";
    EXPECT_EQ(v.LongValue(), c.l) << "'" << c.text << "'";
    EXPECT_EQ(v.DoubleValue(), c.d) << "'" << c.text << "'";
  }
}

}  // namespace
}  // namespace plat::test
