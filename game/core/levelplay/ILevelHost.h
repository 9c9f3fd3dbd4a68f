#pragma once
// What a level manager asks of the game controller that runs it. The controller sits above the
// level folder and plugs itself in while it exists, so level code never names it.
#include "game/core/levelplay/LevelResult.h"

class CameraController;
class LevelManager;

class ILevelHost {
 public:
  // A host that goes away without saying so leaves no dangling pointer behind.
  virtual ~ILevelHost() {
    if (current_ == this) current_ = nullptr;
  }

  virtual void RegisterLevelManager(LevelManager* levelManager) = 0;
  virtual void DelayedEndgame(LevelResult result, float delayTime) = 0;
  virtual CameraController* MainCamera() const = 0;

  // Null while no controller runs (level tests, the editor).
  static ILevelHost* Current() { return current_; }
  static void SetCurrent(ILevelHost* host) { current_ = host; }

 private:
  static inline ILevelHost* current_ = nullptr;
};
