/*
 * Holds the hooks in one function-local static that is built on first use, so a hook can be
 * installed at any point of start-up. Installing a hook replaces the previous one.
 */
#include "game/audio/AudioGameLink.h"

#include <utility>

#include "engine/runtime/Ref.h"
#include "game/audio/VibrationManager.h"
#include "game/util/FindObjectsOfType.h"

namespace {
struct Hooks {
  std::function<bool()> isInGame;
  eng::Ref<VibrationManager> vibrationManager;
  std::function<void()> firstJoystick;
};
Hooks& Get() {
  static Hooks hooks;
  return hooks;
}
}  // namespace

void AudioGameLink::SetInGameQuery(std::function<bool()> isInGame) { Get().isInGame = std::move(isInGame); }

bool AudioGameLink::IsInGame() { return !Get().isInGame || Get().isInGame(); }

void AudioGameLink::SetVibrationManager(VibrationManager* manager) { Get().vibrationManager = manager; }

// A manager found by the search is not stored, so the search runs again on each call while the
// held reference gives null.
VibrationManager* AudioGameLink::GetVibrationManager() {
  if (VibrationManager* held = Get().vibrationManager.Get()) return held;
  std::vector<VibrationManager*> found = ::FindObjectsOfType<VibrationManager>();
  return found.empty() ? nullptr : found.front();
}

void AudioGameLink::SetFirstJoystickReporter(std::function<void()> report) {
  Get().firstJoystick = std::move(report);
}

void AudioGameLink::ReportFirstJoystick() {
  if (Get().firstJoystick) Get().firstJoystick();
}

// Assigning fresh Hooks drops all three together, after which IsInGame answers true again.
void AudioGameLink::Reset() { Get() = Hooks{}; }
