#pragma once
// The phone's vibration motor as the game reaches it: initialise, a short tap, a vibration of a
// given length, cancel. On the desktop there is no motor, so every request is recorded (kind,
// length, time) for tests and tools to read back; when the executable allows it, the first SDL
// game controller that is plugged in rumbles along.
//
// Main thread only. The record is kept for the whole run and can be cleared by tests.
#include <cstdint>
#include <vector>

namespace platform {

enum class VibrationKind : uint8_t { Init, Tap, Vibrate, Cancel };

struct VibrationRequest {
  VibrationKind kind = VibrationKind::Init;
  int64_t milliseconds = 0;  // how long the motor runs: the tap's own length, 0 for Init and Cancel
  double time = 0.0;         // unscaled game time of the request, in seconds
};

class VibrationDevice {
 public:
  // How long the short tap runs; a phone's "pop" is about this long.
  static constexpr int64_t kTapMilliseconds = 15;
  // Longer requests are cut to this, as phone services do (a stray huge value would buzz forever).
  static constexpr int64_t kMaxMilliseconds = 5000;

  static void Init();
  static bool initialized() { return state().initialized; }

  static void VibratePop();
  // Zero or negative lengths are ignored (and recorded as nothing).
  static void Vibrate(int64_t milliseconds);
  static void Cancel();

  // Whether a vibration asked for is still running at the current unscaled game time.
  static bool isVibrating();

  static const std::vector<VibrationRequest>& requests() { return state().requests; }
  static int Count(VibrationKind kind);
  static void ClearRequests();

  // Off by default, so tests and headless runs never touch input devices. The windowed
  // executable switches it on; Init() then looks for a controller, and so does every request
  // until one is found.
  static void EnableControllerRumble(bool enabled);

 private:
  struct State {
    std::vector<VibrationRequest> requests;
    double busyUntil = -1.0;
    bool initialized = false;
    bool rumble = false;
    bool sdlStarted = false;
    void* controller = nullptr;  // SDL_GameController*
  };
  static State& state();
  static void Record(VibrationKind kind, int64_t milliseconds);
  static void Rumble(int64_t milliseconds, bool strong);
  static bool OpenController();
};

}  // namespace platform
