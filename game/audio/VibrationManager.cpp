/*
 * Puts taps, timed vibrations and cancelling behind one cached flag, isHasVibrate. Init and
 * UpdateVibrationSetting fill the flag from the player data, while SetVibrationSetting changes
 * only the cached copy. Taps and cancelling go through PlayVibrate; PlayContinuous tests the flag
 * itself.
 */
#include "game/audio/VibrationManager.h"

#include "game/core/data/PlayerDataManager.h"
#include "platform/device/VibrationDevice.h"

void VibrationManager::Init() {
  platform::VibrationDevice::Init();
  isHasVibrate = PlayerDataManager::GetVibrationSetting();
}

void VibrationManager::UpdateVibrationSetting() { isHasVibrate = PlayerDataManager::GetVibrationSetting(); }

void VibrationManager::SetVibrationSetting(bool status) { isHasVibrate = status; }

void VibrationManager::PlayVibrate(PlayVibrateType type) {
  // The flag gates CANCEL as well, so a running vibration has to be cancelled before the flag is
  // cleared.
  if (!isHasVibrate) return;
  switch (type) {
    case PlayVibrateType::CANCEL:
      platform::VibrationDevice::Cancel();
      break;
    case PlayVibrateType::ONESHOT:
      platform::VibrationDevice::VibratePop();
      break;
    case PlayVibrateType::NONE:
    case PlayVibrateType::CONTINUOUS:
      break;
  }
}

void VibrationManager::PlayOneShot() { PlayVibrate(PlayVibrateType::ONESHOT); }

void VibrationManager::PlayContinuous(int64_t milliseconds) {
  if (isHasVibrate) platform::VibrationDevice::Vibrate(milliseconds);
}

void VibrationManager::Cancel() { PlayVibrate(PlayVibrateType::CANCEL); }

ENG_REGISTER(VibrationManager);
