/*
 * Compares the engine's pause state with the last one seen and reports only differences, so a
 * pause that begins and ends between two checks goes unnoticed.
 */
#include "platform/ads/AppStateEventNotifier.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/World.h"

namespace plat {

AppStateEventNotifier& AppStateEventNotifier::Get() { return eng::World::Get().GetSystem<AppStateEventNotifier>(); }

AppStateEventNotifier::AppStateEventNotifier() : paused_(eng::Application::isPaused()) {}

void AppStateEventNotifier::OnFrameStart() {
  bool paused = eng::Application::isPaused();
  if (paused == paused_) return;
  paused_ = paused;
  AppStateChanged.Invoke(paused ? AppState::Background : AppState::Foreground);
}

}  // namespace plat
