#pragma once
#include "game/core/progression/ILevelLoader.h"

// Loading is the game controller's job; this loader is the no-op the controller is wired with.
class PegasusLevelLoader : public ILevelLoader {
 public:
  void LoadLevel(IDataLevel&) override {}
};
