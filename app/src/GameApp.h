#pragma once
// Sets the engine up from the command line and runs frames until told to stop.
#include <chrono>
#include <filesystem>

#include <memory>
#include <string>
#include <vector>

#include "app/src/AutoPlayer.h"
#include "app/src/CommandLine.h"
#include "app/src/InputRecorder.h"
#include "app/src/InputReplayer.h"
#include "app/src/LevelResultLog.h"
#include "app/src/RunScript.h"

namespace app {

class GameApp {
 public:
  explicit GameApp(Options options);
  int Run();

 private:
  void Prepare();
  bool StartContent();
  bool UseLevelFile(std::vector<std::string>& scenes);
  bool AutoplaysOneLevel(int count) const;
  bool OpenWindowIfWanted();
  int RunFrames();
  int RunResult(int total, bool capped);
  bool FixedFrames() const;
  float FrameSeconds() const;
  int FrameCap() const;
  void Frame(float dt, int frame, int total);
  void PrintProgress(int frame, int total) const;
  void Shutdown();
  void StartAutoPlayer();
  bool StartRunScript();
  bool PrepareReplay();
  int RunLevelCheck();
  std::vector<std::filesystem::path> LevelCheckFiles() const;
  void StartRecordingOrReplay();
  int FinishRecordingOrReplay(int code, const std::vector<std::string>& results, const eng::PrefsTable& prefs);
  void ReportStartUp();

  Options options_;
  bool windowed_ = false;
  float replayFrameSeconds_ = 0.0f;  // set by a replay: the recording's frame length
  int replayLastFrame_ = 0;          // set by a replay: the recording's last frame
  int framesRun_ = 0;
  eng::Ref<AutoPlayer> autoPlayer_;
  eng::Ref<RunScript> runScript_;
  eng::Ref<LevelResultLog> resultLog_;
  std::unique_ptr<InputRecording> recording_;  // the one being replayed
  std::unique_ptr<InputRecorder> recorder_;
  std::unique_ptr<InputReplayer> replayer_;
  std::filesystem::path replayTempDir_;
  bool startUpReported_ = false;
  std::chrono::steady_clock::time_point launched_ = std::chrono::steady_clock::now();
};

}  // namespace app
