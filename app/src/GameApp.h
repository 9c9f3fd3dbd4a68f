#pragma once
// Sets the engine up from the command line and runs frames until told to stop.
#include <chrono>
#include <filesystem>

#include "app/src/AutoPlayer.h"
#include "app/src/CommandLine.h"
#include "app/src/RunScript.h"

namespace app {

class GameApp {
 public:
  explicit GameApp(Options options);
  int Run();

 private:
  void Prepare();
  bool StartContent();
  bool OpenWindowIfWanted();
  int RunFrames();
  void Frame(float dt, int frame, int total);
  void PrintProgress(int frame, int total) const;
  void Shutdown();
  void StartAutoPlayer();
  bool StartRunScript();
  void ReportStartUp();

  Options options_;
  bool windowed_ = false;
  eng::Ref<AutoPlayer> autoPlayer_;
  eng::Ref<RunScript> runScript_;
  bool startUpReported_ = false;
  std::chrono::steady_clock::time_point launched_ = std::chrono::steady_clock::now();
};

}  // namespace app
