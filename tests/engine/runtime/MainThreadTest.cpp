/*
 * Checks that work posted from a worker thread waits for the next frame, then runs once on the
 * main thread.
 */
#include <atomic>
#include <thread>

#include "engine/runtime/MainThread.h"
#include "tests/support/EngineFixture.h"

namespace eng::test {
namespace {

using MainThreadTest = EngineFixture;

TEST_F(MainThreadTest, WorkPostedFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
  std::atomic<int> ranOnWorker{0};
  int ranOnMain = 0;
  bool wasMain = false;
  std::thread worker([&] {
    ranOnWorker = 1;
    MainThread::Post([&] {
      ++ranOnMain;
      wasMain = MainThread::IsMainThread();
    });
  });
  // Joining first makes sure the work has been posted, so the zero below means that it is waiting.
  worker.join();
  EXPECT_EQ(ranOnMain, 0) << "nothing runs before the frame";
  Step(1);
  EXPECT_EQ(ranOnMain, 1);
  EXPECT_TRUE(wasMain);
  Step(1);
  EXPECT_EQ(ranOnMain, 1) << "posted work runs once";
}

}  // namespace
}  // namespace eng::test
