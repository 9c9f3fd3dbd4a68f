#pragma once
// Sets the engine up from the command line and runs frames until told to stop.
#include "app/src/CommandLine.h"

namespace app {

class GameApp {
 public:
  explicit GameApp(Options options);
  int Run();

 private:
  bool Prepare();
  int RunHeadless();
  void PrintProgress(int frame, int total) const;

  Options options_;
};

}  // namespace app
