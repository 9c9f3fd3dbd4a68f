#pragma once
// Tells listeners when the app goes to the background and comes back to the foreground, as the
// mobile-ads SDK's notifier does. It watches the engine's pause state at the start of every
// frame, so the window layer (minimise, restore) and the full-screen ads (which put the app in
// the background while they are up) both drive it.
#include "engine/runtime/EngineSystem.h"
#include "platform/core/PlatformEvent.h"

namespace plat {

enum class AppState { Background, Foreground };

class AppStateEventNotifier : public eng::EngineSystem {
 public:
  static AppStateEventNotifier& Get();
  AppStateEventNotifier();

  PlatformEvent<AppState> AppStateChanged;

  void OnFrameStart() override;
  int order() const override { return -90; }

 private:
  bool paused_;
};

}  // namespace plat
