/*
 * Covers the shared base of the platform services: layered settings, the frame-driven scheduler,
 * tasks with continuations, and the worker thread. Settings are looked up by dotted path, with
 * overrides laid over the file and the caller's default used when nothing fits. The scheduler runs
 * callbacks as frames are stepped, whereas worker jobs run on another thread, so those tests pump
 * until the result has come back.
 */
#include <stdlib.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/core/PlatformScheduler.h"
#include "platform/core/PlatformSettings.h"
#include "platform/core/PlatformTask.h"
#include "platform/core/PlatformWorker.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"
#include "tests/platform/PlatformFixture.h"

namespace plat::test {
namespace {

using PlatformCoreTest = PlatformFixture;

TEST_F(PlatformCoreTest, SettingsReadTheFileThenOverridesWithTypedFallbacks) {
  WriteFile(dataDir / "s.json", R"({"ads": {"rewarded": {"fillRate": 0.5, "name": "sim"}}, "list": ["a", 1, "b"]})");
  ASSERT_TRUE(PlatformSettings::LoadFile((dataDir / "s.json").string()));
  EXPECT_DOUBLE_EQ(PlatformSettings::Number("ads.rewarded.fillRate", 1.0), 0.5);
  EXPECT_EQ(PlatformSettings::String("ads.rewarded.name", "x"), "sim");
  EXPECT_EQ(PlatformSettings::Strings("list"), (std::vector<std::string>{"a", "b"})) << "non-text entries are skipped";
  // Wrong types and missing paths give the call-site default.
  EXPECT_EQ(PlatformSettings::Int("ads.rewarded.name", 7), 7);
  EXPECT_TRUE(PlatformSettings::Bool("ads.nothing.here", true));
  // The path goes on below a number, which has no children, so it counts as missing.
  EXPECT_DOUBLE_EQ(PlatformSettings::Number("ads.rewarded.fillRate.deeper", 2.0), 2.0);

  // The value is parsed as JSON first, so 0 becomes a number and replaces the file's 0.5.
  EXPECT_TRUE(PlatformSettings::ApplyAssignment("ads.rewarded.fillRate=0"));
  EXPECT_TRUE(PlatformSettings::ApplyAssignment("ads.rewarded.name=plain words"));
  EXPECT_FALSE(PlatformSettings::ApplyAssignment("no equals sign"));
  EXPECT_FALSE(PlatformSettings::ApplyAssignment("=3"));
  EXPECT_DOUBLE_EQ(PlatformSettings::Number("ads.rewarded.fillRate", 1.0), 0.0);
  EXPECT_EQ(PlatformSettings::String("ads.rewarded.name", ""), "plain words") << "unparsable text is kept as text";
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "path=value"));
}

TEST_F(PlatformCoreTest, MalformedSettingsFileIsReportedAndDefaultsServe) {
  // The text breaks off only after a complete latency of 9. Getting 0.25 back proves that the
  // readable part is dropped as well.
  WriteFile(dataDir / "bad.json", R"({"ads": {"rewarded": {"latency": 9}, )");
  EXPECT_FALSE(PlatformSettings::LoadFile((dataDir / "bad.json").string()));
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "not a JSON object"));
  EXPECT_DOUBLE_EQ(PlatformSettings::Number("ads.rewarded.latency", 0.25), 0.25) << "nothing of the broken file is used";
}

TEST_F(PlatformCoreTest, CommandLineTakesItsFlagsAndLeavesTheRest) {
  WriteFile(dataDir / "cli.json", R"({"review": {"latencySeconds": 3}})");
  // Flags are taken from left to right and unknown arguments pass through in their order. The
  // fillRate override comes before the file here, which is what lets the check below show that
  // loading a file does not wipe overrides.
  auto rest = PlatformSettings::ApplyCommandLine(
      {"--headless", "--platform", "ads.banner.fillRate=0.25", "--platform-file", (dataDir / "cli.json").string(),
       "--frames=10", "--platform=appOpen.fillRate=0", "--platform"});
  EXPECT_EQ(rest, (std::vector<std::string>{"--headless", "--frames=10", "--platform"}))
      << "a flag without a value is left for the caller to report";
  EXPECT_DOUBLE_EQ(PlatformSettings::Number("ads.banner.fillRate", 1.0), 0.25) << "overrides outlive a new file";
  EXPECT_DOUBLE_EQ(PlatformSettings::Number("review.latencySeconds", 0.0), 3.0);
  EXPECT_DOUBLE_EQ(PlatformSettings::Number("appOpen.fillRate", 1.0), 0.0) << "the --flag=value form";
}

TEST_F(PlatformCoreTest, CommandLineLeavesWhatItCannotApply) {
  auto rest = PlatformSettings::ApplyCommandLine(
      {"--platform", "no-equals", "--platform=", "--platform-file", (dataDir / "missing.json").string(), "--seed", "4"});
  // A refused flag is handed back together with its value. The joined form comes back split, so
  // "--platform=" turns into "--platform" and an empty string.
  EXPECT_EQ(rest, (std::vector<std::string>{"--platform", "no-equals", "--platform", "", "--platform-file",
                                            (dataDir / "missing.json").string(), "--seed", "4"}));
  EXPECT_FALSE(PlatformSettings::Root().contains("no-equals"));
}

TEST_F(PlatformCoreTest, EnvironmentOverridesTheFile) {
  // Semicolons separate the assignments and the empty one between ";;" is skipped. The variable is
  // picked up by Reset, so each change to the environment needs a Reset after it, and it must be
  // unset again because it belongs to the whole process.
  setenv("STRETCHY_PLATFORM", "ads.banner.fillRate=0.5;;review.neverAnswers=true", 1);
  PlatformSettings::Reset();
  EXPECT_DOUBLE_EQ(PlatformSettings::Number("ads.banner.fillRate", 1.0), 0.5);
  EXPECT_TRUE(PlatformSettings::Bool("review.neverAnswers", false));
  unsetenv("STRETCHY_PLATFORM");
  PlatformSettings::Reset();
  EXPECT_FALSE(PlatformSettings::Bool("review.neverAnswers", false));
}

// A step is 1/60 s. Five steps give 0.083 s, seven give 0.117 s and pass the 0.1 s callback, and
// 31 give 0.517 s and pass the one at 0.5 s. The callbacks are added out of order, so the result
// shows sorting by due time.
TEST_F(PlatformCoreTest, SchedulerRunsOnUnscaledTimeInDueOrder) {
  std::vector<int> ran;
  auto& s = PlatformScheduler::Get();
  s.After(0.5, [&] { ran.push_back(2); });
  s.After(0.1, [&] { ran.push_back(1); });
  auto cancelled = s.After(0.2, [&] { ran.push_back(99); });
  s.Cancel(cancelled);
  eng::Time::SetTimeScale(0.0f);  // a paused game does not hold the SDKs back
  Step(5);
  EXPECT_TRUE(ran.empty()) << "0.083 s have passed";
  Step(2);
  EXPECT_EQ(ran, std::vector<int>{1});
  Step(24);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(s.pendingCount(), 0u);
}

TEST_F(PlatformCoreTest, TaskContinuesOnTheCompletingThreadOrOnTheMainThread) {
  Task<int> task = Task<int>::Make();
  // Atomic because the worker writes it; the two plain variables below are written on the main
  // thread only.
  std::atomic<bool> plainOnWorker{false};
  bool mainOnMain = false;
  int seen = 0;
  // Both continuations are attached before the job is posted. On a task that has already ended
  // this one would run at once on the test's thread, and the worker check would fail.
  task.ContinueWith([&](const Task<int>&) { plainOnWorker = PlatformWorker::IsWorkerThread(); });
  Task<Unit> after = task.ContinueWithOnMainThread([&](const Task<int>& t) {
    mainOnMain = eng::MainThread::IsMainThread();
    seen = t.Result();
  });
  // The lambda holds a copy of the task, and completing the copy completes the original, since
  // copies share one state.
  PlatformWorker::Post([task]() mutable { task.SetResult(42); });
  // Waits for the continuation's own task rather than for the first one, which ends on the worker
  // before the main thread has had its turn.
  ASSERT_TRUE(Pump([&] { return after.IsCompleted(); }));
  EXPECT_TRUE(plainOnWorker);
  EXPECT_TRUE(mainOnMain);
  EXPECT_EQ(seen, 42);
  task.SetException("late");  // the first ending wins
  EXPECT_TRUE(task.IsCompletedSuccessfully());

  Task<int> failed = Task<int>::FromException("boom");
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_EQ(failed.Exception(), "boom");
  bool ranAtOnce = false;
  failed.ContinueWith([&](const Task<int>&) { ranAtOnce = true; });
  EXPECT_TRUE(ranAtOnce) << "continuing an ended task runs at once";
}

TEST_F(PlatformCoreTest, WorkerRunsJobsAfterTheirDelayInDueOrder) {
  std::mutex m;
  std::vector<int> order;
  std::atomic<int> done{0};
  // Far enough apart that a slow scheduler cannot make the later one due first.
  PlatformWorker::Post([&] { std::lock_guard l(m); order.push_back(2); ++done; }, 0.3);
  PlatformWorker::Post([&] { std::lock_guard l(m); order.push_back(1); ++done; }, 0.0);
  // Each job raises done after its push, so at 2 both entries are in the vector and it can be read
  // without the lock.
  ASSERT_TRUE(Pump([&] { return done == 2; }));
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace plat::test
