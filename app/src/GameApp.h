#pragma once
// Sets the engine up from the command line and runs frames until told to stop.
#include <filesystem>

#include "app/src/CommandLine.h"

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

  Options options_;
  bool windowed_ = false;
  bool demo_ = false;
};

}  // namespace app
