/*
 * Handles vibration requests by logging them and, when rumble is enabled, passing them to an SDL
 * game controller. Record stamps each request with the unscaled game time and extends busyUntil,
 * the value isVibrating compares with the clock, so that answer does not depend on a controller.
 * Rumble follows and does nothing more unless OpenController has a device. Every method works on
 * the one State that state() builds on first use.
 */
#include "platform/device/VibrationDevice.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"

namespace platform {

VibrationDevice::State& VibrationDevice::state() {
  static State s;
  return s;
}

void VibrationDevice::Init() {
  State& s = state();
  s.initialized = true;
  Record(VibrationKind::Init, 0);
  if (s.rumble) OpenController();
}

void VibrationDevice::VibratePop() {
  Record(VibrationKind::Tap, kTapMilliseconds);
  Rumble(kTapMilliseconds, false);
}

void VibrationDevice::Vibrate(int64_t milliseconds) {
  if (milliseconds <= 0) return;
  if (milliseconds > kMaxMilliseconds) {
    eng::Debug::LogWarning("DEVICE: a vibration of " + std::to_string(milliseconds) + " ms was cut to " +
                           std::to_string(kMaxMilliseconds) + " ms");
    milliseconds = kMaxMilliseconds;
  }
  Record(VibrationKind::Vibrate, milliseconds);
  Rumble(milliseconds, true);
}

void VibrationDevice::Cancel() {
  Record(VibrationKind::Cancel, 0);
  // Record can only push busyUntil later, so cancelling has to reset it here.
  state().busyUntil = -1.0;
  Rumble(0, false);
}

bool VibrationDevice::isVibrating() { return eng::Time::unscaledTimeAsDouble() < state().busyUntil; }

int VibrationDevice::Count(VibrationKind kind) {
  const auto& r = state().requests;
  return static_cast<int>(std::count_if(r.begin(), r.end(), [kind](const VibrationRequest& q) { return q.kind == kind; }));
}

void VibrationDevice::ClearRequests() {
  state().requests.clear();
  state().busyUntil = -1.0;
}

void VibrationDevice::EnableControllerRumble(bool enabled) {
  State& s = state();
  s.rumble = enabled;
  // sdlStarted stays set, so enabling rumble again reopens a controller without starting the
  // subsystem twice.
  if (!enabled && s.controller) {
    SDL_GameControllerClose(static_cast<SDL_GameController*>(s.controller));
    s.controller = nullptr;
  }
}

void VibrationDevice::Record(VibrationKind kind, int64_t milliseconds) {
  State& s = state();
  double now = eng::Time::unscaledTimeAsDouble();
  s.requests.push_back({kind, milliseconds, now});
  // Overlapping requests do not add up; the later end wins. A 2000 ms vibration at 10.0 s ends at
  // 12.0, and a 15 ms tap at 10.5 s would end at 10.515, so 12.0 stays.
  if (milliseconds > 0) s.busyUntil = std::max(s.busyUntil, now + static_cast<double>(milliseconds) / 1000.0);
}

// ===========================================================================================
// Game controller rumble
// ===========================================================================================

bool VibrationDevice::OpenController() {
  State& s = state();
  if (s.controller) {
    // An open handle outlives an unplugged controller, so it is closed and cleared before the
    // search below looks for another.
    if (SDL_GameControllerGetAttached(static_cast<SDL_GameController*>(s.controller))) return true;
    SDL_GameControllerClose(static_cast<SDL_GameController*>(s.controller));
    s.controller = nullptr;
  }
  if (!s.sdlStarted) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      eng::Debug::LogWarning(std::string("DEVICE: no game controller support, vibration is recorded only: ") +
                             SDL_GetError());
      // With rumble off, later requests return before reaching this point, so the warning is not
      // repeated for each of them.
      s.rumble = false;
      return false;
    }
    s.sdlStarted = true;
  }
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
      s.controller = c;
      eng::Debug::Log(std::string("DEVICE: vibration rumbles the game controller '") +
                      (SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "?") + "'");
      return true;
    }
  }
  return false;
}

void VibrationDevice::Rumble(int64_t milliseconds, bool strong) {
  State& s = state();
  if (!s.rumble || !OpenController()) return;
  auto* c = static_cast<SDL_GameController*>(s.controller);
  uint16_t low = strong ? 0xC000 : 0x4000;
  uint16_t high = strong ? 0x8000 : 0xFFFF;
  if (milliseconds == 0) low = high = 0;  // stops a running rumble
  SDL_GameControllerRumble(c, low, high, static_cast<uint32_t>(milliseconds));
}

}  // namespace platform
