// Every write must survive the process being killed right after it returns.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/store/PlayerPrefs.h"
#include "tests/engine/store/StoreFixture.h"

namespace eng::test {
namespace {

constexpr int kWrites = 2000;

// Write i of the burst. Keys repeat and change type so that overwrites are covered as well.
void Write(int i) {
  switch (i % 4) {
    case 0: PlayerPrefs::SetInt("int/" + std::to_string(i), i * 7 - 3000); break;
    case 1: PlayerPrefs::SetFloat("float/" + std::to_string(i), static_cast<float>(i) / 8.0f); break;
    case 2: PlayerPrefs::SetString("string/" + std::to_string(i), "value '" + std::to_string(i) + "'"); break;
    case 3:
      PlayerPrefs::SetInt("GOLD", i);
      if (i % 8 == 3) PlayerPrefs::SetString("flip", "s" + std::to_string(i));
      else PlayerPrefs::SetFloat("flip", static_cast<float>(i));
      break;
  }
}

void ExpectWrite(int i) {
  SCOPED_TRACE("write " + std::to_string(i));
  switch (i % 4) {
    case 0: EXPECT_EQ(PlayerPrefs::GetInt("int/" + std::to_string(i), -1), i * 7 - 3000); break;
    case 1: EXPECT_EQ(PlayerPrefs::GetFloat("float/" + std::to_string(i), -1), static_cast<float>(i) / 8.0f); break;
    case 2: EXPECT_EQ(PlayerPrefs::GetString("string/" + std::to_string(i)), "value '" + std::to_string(i) + "'"); break;
    case 3: break;  // checked once below: only the last value counts
  }
}

// The child never returns into the test framework: it signals the parent and waits to be killed.
[[noreturn]] void RunChild(const std::filesystem::path& file, int signalFd) {
  char status = 'F';
  if (PlayerPrefs::Open(file)) {
    for (int i = 0; i < kWrites; ++i) Write(i);
    status = 'D';
  }
  if (write(signalFd, &status, 1) != 1) _exit(2);
  for (;;) pause();
}

TEST_F(StoreTest, EveryWriteSurvivesSigkill) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0) << "fork failed";
  if (child == 0) {
    close(fds[0]);
    RunChild(File(), fds[1]);
  }
  close(fds[1]);

  pollfd ready{fds[0], POLLIN, 0};
  char status = 0;
  bool signalled = poll(&ready, 1, 120000) == 1 && read(fds[0], &status, 1) == 1;
  kill(child, SIGKILL);
  int wstatus = 0;
  waitpid(child, &wstatus, 0);
  close(fds[0]);
  ASSERT_TRUE(signalled) << "the child never finished its burst";
  ASSERT_EQ(status, 'D') << "the child could not open " << File();
  ASSERT_TRUE(WIFSIGNALED(wstatus) && WTERMSIG(wstatus) == SIGKILL);
  // Nothing was checkpointed on a clean close: the writes are only in the WAL.
  EXPECT_TRUE(std::filesystem::exists(File().string() + "-wal"));

  ASSERT_TRUE(PlayerPrefs::Open(File()));
  for (int i = 0; i < kWrites; ++i) ExpectWrite(i);
  EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), kWrites - 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("flip"), static_cast<float>(kWrites - 1));
  EXPECT_EQ(PlayerPrefs::GetString("flip", "none"), "none");
}

}  // namespace
}  // namespace eng::test
