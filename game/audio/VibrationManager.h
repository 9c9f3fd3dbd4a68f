#pragma once
// The game's one door to the vibration motor: a short tap, a vibration of a given length, or
// cancelling, all suppressed while the player's vibration setting is off. Lives in the main
// scene; the game controller initialises it at start.
#include <cstdint>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/audio/PlayVibrateType.h"

class VibrationManager : public eng::MonoBehaviour {
  ENG_REFLECT(VibrationManager, eng::MonoBehaviour, FIELDS(isHasVibrate),
              METHODS(Init, UpdateVibrationSetting, SetVibrationSetting, PlayVibrate, PlayOneShot, PlayContinuous,
                      Cancel));

 public:
  // Whether vibration is allowed; the settings screen writes it directly.
  bool isHasVibrate = true;

  // Starts the device service, then takes the stored vibration setting.
  void Init();
  void UpdateVibrationSetting();
  void SetVibrationSetting(bool status);

  // CANCEL stops a running vibration and ONESHOT taps; NONE and CONTINUOUS do nothing.
  void PlayVibrate(PlayVibrateType type);
  void PlayOneShot();
  void PlayContinuous(int64_t milliseconds);
  void Cancel();
};
