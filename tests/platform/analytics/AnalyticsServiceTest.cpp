/*
 * Checks when analytics records are accepted, how they are stored and which thread answers its
 * requests. Nothing is recorded until the dependency check has returned Available, so most tests
 * call Check first. Records are kept in memory and also written as JSON lines in the test's data
 * folder. The check and the instance id come back as tasks, which tests pump until completed.
 */
#include "platform/analytics/AnalyticsService.h"

#include <future>
#include <nlohmann/json.hpp>

#include "platform/core/JsonLinesLog.h"
#include "platform/core/PlatformWorker.h"
#include "tests/platform/PlatformFixture.h"

namespace plat::test {
namespace {

class AnalyticsServiceTest : public PlatformFixture {
 protected:
  // Runs the dependency check to its end and returns the status, which also opens the way for
  // later events.
  DependencyStatus Check() {
    auto task = AnalyticsService::Get().CheckAndFixDependenciesAsync();
    EXPECT_TRUE(Pump([&] { return task.IsCompleted(); }));
    return task.Result();
  }
};

TEST_F(AnalyticsServiceTest, EventsAreDroppedUntilTheCheckSaysAvailable) {
  auto& a = AnalyticsService::Get();
  a.LogEvent("too_early");
  a.SetUserProperty("p", "v");
  // The count covers both refused calls, the event and the user property.
  EXPECT_EQ(a.droppedCount(), 2);
  ASSERT_EQ(Check(), DependencyStatus::Available);
  a.LogEvent("on_time");
  a.SetAnalyticsCollectionEnabled(false);
  a.LogEvent("collection_off");
  // Only the middle event is left: the first came before the check and the last after collection
  // was switched off.
  EXPECT_EQ(a.Events().size(), 1u);
  EXPECT_EQ(a.Events()[0]["name"], "on_time");
}

TEST_F(AnalyticsServiceTest, UnavailablePlatformNeverRecords) {
  PlatformSettings::ApplyAssignment("analytics.dependencyStatus=\"UnavailableMissing\"");
  EXPECT_EQ(Check(), DependencyStatus::UnavailableMissing);
  AnalyticsService::Get().LogEvent("x");
  EXPECT_TRUE(AnalyticsService::Get().records().empty());
}

TEST_F(AnalyticsServiceTest, CheckAnswersOnTheWorkerAndCanThrow) {
  // Hold the worker so the continuation is surely attached before the answer, however slow this
  // thread is scheduled.
  std::promise<void> release;
  // A shared_future can be copied, so the posted job holds its own and does not depend on this
  // variable.
  std::shared_future<void> released = release.get_future().share();
  PlatformWorker::Post([released] { released.wait(); });
  auto task = AnalyticsService::Get().CheckAndFixDependenciesAsync();
  // Starts as true, so the expectation below also fails if the continuation never ran.
  std::atomic<bool> onMain{true};
  task.ContinueWith([&](const Task<DependencyStatus>&) { onMain = eng::MainThread::IsMainThread(); });
  release.set_value();
  ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
  EXPECT_FALSE(onMain) << "the platform answers on a thread of its own";
  PlatformSettings::ApplyAssignment("analytics.dependencyCheckThrows=true");
  // This failure comes out of the call itself, before there is a task to look at.
  EXPECT_THROW(AnalyticsService::Get().CheckAndFixDependenciesAsync(), std::runtime_error);
}

TEST_F(AnalyticsServiceTest, TypedParametersKeepTypeAndOrderInTheJsonLinesFile) {
  Check();
  auto& a = AnalyticsService::Get();
  // The names are deliberately out of alphabetical order, so a container that sorts its keys would
  // fail the order check. The value 1 << 40 is 1099511627776, too large for 32 bits.
  a.LogEvent("rev", {{"z_text", "USD"}, {"a_int", 5}, {"m_float", 1.0}, {"big", int64_t{1} << 40}});
  a.SetUserProperty("current_level", "level: 3, levelType: Normal");
  // The file is read straight after the calls with no frame in between, so records must already
  // have been written.
  auto lines = JsonLinesLog::ReadFile(a.logPath());
  ASSERT_EQ(lines.size(), 2u) << "one line per record, in the data folder";
  const auto& params = lines[0]["params"];
  std::vector<std::string> order;
  for (auto it = params.begin(); it != params.end(); ++it) order.push_back(it.key());
  EXPECT_EQ(order, (std::vector<std::string>{"z_text", "a_int", "m_float", "big"}));
  EXPECT_TRUE(params["z_text"].is_string());
  EXPECT_TRUE(params["a_int"].is_number_integer());
  EXPECT_TRUE(params["m_float"].is_number_float()) << "1.0 stays a float";
  EXPECT_EQ(params["big"].get<int64_t>(), int64_t{1} << 40);
  EXPECT_EQ(lines[1]["kind"], "user_property");
  EXPECT_EQ(a.userProperty("current_level"), "level: 3, levelType: Normal");
}

TEST_F(AnalyticsServiceTest, InstanceIdIsMadeOnceAndKeptOnTheMainThread) {
  auto first = AnalyticsService::Get().GetAnalyticsInstanceIdAsync();
  ASSERT_TRUE(Pump([&] { return first.IsCompleted(); }));
  std::string id = first.Result();
  EXPECT_EQ(id.size(), 32u);
  // The reset discards the running world but not the data folder, so the same id has to come from
  // what was stored.
  eng::World::Reset();  // a later run of the game
  auto again = AnalyticsService::Get().GetAnalyticsInstanceIdAsync();
  ASSERT_TRUE(Pump([&] { return again.IsCompleted(); }));
  EXPECT_EQ(again.Result(), id);

  // The stored text is not a usable id, so it must be replaced by a new one of 32 characters and
  // not passed on.
  WriteFile(dataDir / "analytics_instance_id", "garbage\n");
  auto fresh = AnalyticsService::Get().GetAnalyticsInstanceIdAsync();
  ASSERT_TRUE(Pump([&] { return fresh.IsCompleted(); }));
  EXPECT_NE(fresh.Result(), "garbage");
  EXPECT_EQ(fresh.Result().size(), 32u);

  PlatformSettings::ApplyAssignment("analytics.instanceIdFails=true");
  auto failed = AnalyticsService::Get().GetAnalyticsInstanceIdAsync();
  ASSERT_TRUE(Pump([&] { return failed.IsCompleted(); }));
  // Unlike the throwing dependency check, this failure is carried by the task.
  EXPECT_TRUE(failed.IsFaulted());
}

TEST_F(AnalyticsServiceTest, UnwritableLogKeepsRecordsInMemoryAndWarnsOnce) {
  Check();
  // Opening the log for writing fails on a folder, whatever the user's permissions are.
  std::filesystem::create_directories(dataDir / "analytics.jsonl");  // a folder where the file should be
  AnalyticsService::Get().LogEvent("a");
  AnalyticsService::Get().LogEvent("b");
  EXPECT_EQ(AnalyticsService::Get().Events().size(), 2u);
  int warnings = 0;
  // Only warnings that name the log file count, so unrelated ones cannot change the result.
  for (const auto& e : log.Entries())
    if (e.type == eng::LogType::Warning && e.message.find("analytics.jsonl") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace plat::test
