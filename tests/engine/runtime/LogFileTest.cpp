/*
 * Checks the log file that receives warnings and errors: what is written, how the previous run's
 * file is kept, the size limit and the refusal of a bad path. Messages go in through Debug and
 * come out by reading the file back after LogFile::Close(). The log file and the Debug switch are
 * global, so the fixture closes the one and restores the other after each test. Each test process
 * works in its own temporary folder.
 */
#include "engine/runtime/LogFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/runtime/Debug.h"

namespace eng {
namespace {

// Gives an empty string when the file cannot be opened, so a check that some text is absent needs
// another beside it that finds text.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("stretchy-logfile-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    wasEnabled_ = Debug::IsEnabled();
    // Printing is off for all these tests, which shows that writing to the file does not depend on
    // it.
    Debug::SetEnabled(false);
  }
  void TearDown() override {
    // Closed before the folder is removed, so that no later message is written to a deleted file.
    LogFile::Close();
    Debug::SetEnabled(wasEnabled_);
    std::filesystem::remove_all(dir_);
  }
  // SetUp does not create the "sub" folder, so Open has to make the missing folders itself.
  std::filesystem::path file() const { return dir_ / "sub" / "stretchy.log"; }
  std::filesystem::path dir_;
  bool wasEnabled_ = true;
};

TEST_F(LogFileTest, WarningsAndErrorsReachTheFileWithPrintingOffButInfoLinesDoNot) {
  ASSERT_TRUE(LogFile::Open(file().string(), LogFile::kDefaultMaxBytes, "game 1.0 started"));
  Debug::Log("RUNTIME: just chatter");
  Debug::LogWarning("STORE: a warning");
  Debug::LogError("PHYSICS: an error");
  LogFile::Close();
  Debug::LogError("PHYSICS: after close");
  std::string text = ReadAll(file());
  EXPECT_NE(text.find("INFO: game 1.0 started"), std::string::npos) << text;
  EXPECT_NE(text.find("WARNING: STORE: a warning"), std::string::npos) << text;
  EXPECT_NE(text.find("ERROR: PHYSICS: an error"), std::string::npos) << text;
  EXPECT_EQ(text.find("chatter"), std::string::npos) << text;
  EXPECT_EQ(text.find("after close"), std::string::npos) << text;
}

TEST_F(LogFileTest, OpeningKeepsOnlyThePreviousRunBesideTheNewOne) {
  for (const char* run : {"first", "second", "third"}) {
    // No Close() between the runs: opening again has to finish the old file and move it aside. The
    // third Open replaces the kept "first" with "second".
    ASSERT_TRUE(LogFile::Open(file().string()));
    Debug::LogError(std::string("run ") + run);
  }
  LogFile::Close();
  EXPECT_EQ(LogFile::PreviousPath(file().string()), (dir_ / "sub" / "stretchy.previous.log").string());
  EXPECT_NE(ReadAll(file()).find("run third"), std::string::npos);
  std::string previous = ReadAll(LogFile::PreviousPath(file().string()));
  EXPECT_NE(previous.find("run second"), std::string::npos) << previous;
  EXPECT_EQ(previous.find("run first"), std::string::npos) << previous;
}

TEST_F(LogFileTest, TheFileStopsAtItsLimitAndSaysSo) {
  ASSERT_TRUE(LogFile::Open(file().string(), 2000));
  // Each message has at least 35 characters, so 200 of them come to more than 7000 bytes, far past
  // the limit of 2000.
  for (int i = 0; i < 200; ++i) Debug::LogWarning("RUNTIME: a repeated warning number " + std::to_string(i));
  LogFile::Close();
  std::string text = ReadAll(file());
  // The 200 bytes above the limit leave room for the notice that the limit was reached.
  EXPECT_LT(text.size(), 2200u);
  EXPECT_NE(text.find("size limit of 2000 bytes reached"), std::string::npos) << text;
  // The newline shows that the first message was written as a whole line.
  EXPECT_NE(text.find("number 0\n"), std::string::npos) << "the first messages are the ones kept";
}

TEST_F(LogFileTest, AnUnwritablePathIsRefused) {
  std::filesystem::create_directories(dir_);
  // A plain file stands where a folder is needed, so the path cannot be created whatever rights
  // the user has.
  std::ofstream(dir_ / "plainfile") << "x";
  EXPECT_FALSE(LogFile::Open((dir_ / "plainfile" / "stretchy.log").string()));
  EXPECT_FALSE(LogFile::isOpen());
  Debug::LogError("RUNTIME: nowhere to go");  // must not crash
}

}  // namespace
}  // namespace eng
