/*
 * Flips the stored music, sound and vibration settings and keeps the panel's switches in step with
 * them. PlayerDataManager holds the state: each click handler reads it, stores the opposite, and
 * calls Redraw, which reads it back. The live sound or vibration manager is told separately, so a
 * change still gets stored when that manager is absent.
 */
#include "game/ui/screens/UISetting.h"

#include "engine/runtime/Application.h"
#include "game/audio/VibrationManager.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/game/GameManager.h"
#include "game/services/ServiceSettings.h"
#include "game/ui/UiSounds.h"
#include "game/ui/UiWire.h"

void UISetting::Awake() {
  UiWire::OnClick(this, btnMusic, &UISetting::OnClickMusic);
  UiWire::OnClick(this, btnSound, &UISetting::OnClickSound);
  UiWire::OnClick(this, btnRing, &UISetting::OnClickRing);
  UiWire::OnClick(this, btnRateUs, &UISetting::OnClickRate);
  UiWire::OnClick(this, btnClose, &UISetting::Close);
  Redraw();
}

void UISetting::Draw(eng::Slider* slider, eng::GameObject* on, eng::GameObject* off, bool isOn) {
  // Set without notifying, so redrawing doesn't fire the slider's value-changed callback.
  if (slider) slider->SetValueWithoutNotify(isOn ? 1.0f : 0.0f);
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
}

void UISetting::Redraw() {
  Draw(slMusic.Get(), musicOn.Get(), musicOff.Get(), PlayerDataManager::GetMusicSetting());
  Draw(slSound.Get(), soundOn.Get(), soundOff.Get(), PlayerDataManager::GetSoundSetting());
  Draw(slRing.Get(), ringOn.Get(), ringOff.Get(), PlayerDataManager::GetVibrationSetting());
}

void UISetting::Open() {
  // Redrawn on every opening, since the settings may have changed since Awake.
  Redraw();
  Show(true, false);
  // Paired with Resume in Close. Hide the panel through Close rather than a bare Show(false, ...),
  // which would leave out the resume.
  if (GameManager* gm = GameManager::Instance()) gm->Pause();
  UiSounds::Button();
}

void UISetting::Close() {
  Show(false, false);
  if (GameManager* gm = GameManager::Instance()) gm->Resume();
  UiSounds::Button();
}

void UISetting::OnClickMusic() {
  bool on = !PlayerDataManager::GetMusicSetting();
  // Store before Redraw: it draws from the stored value and would otherwise show the old position.
  PlayerDataManager::SetMusicSetting(on);
  Redraw();
  UiSounds::Button();
  if (SoundManager* s = UiSounds::Live()) s->SettingMusic(on);
}

void UISetting::OnClickSound() {
  bool on = !PlayerDataManager::GetSoundSetting();
  PlayerDataManager::SetSoundSetting(on);
  Redraw();
  UiSounds::Button();
  if (SoundManager* s = UiSounds::Live()) s->SettingFxSound(on);
}

void UISetting::OnClickRing() {
  bool on = !PlayerDataManager::GetVibrationSetting();
  GameManager* gm = GameManager::Instance();
  // Vibration has its own manager, reached through GameManager; without one the setting is still
  // stored and drawn below.
  if (VibrationManager* v = gm ? gm->GetVibrationManager() : nullptr) v->SetVibrationSetting(on);
  PlayerDataManager::SetVibrationSetting(on);
  Redraw();
  UiSounds::Button();
}

void UISetting::OnClickRate() {
  // The market scheme is handled by the store app on Android, which opens the page of the package
  // named after "id=".
  eng::Application::OpenURL(std::string(kStoreLinkPrefix) + ServiceSettings::Current().storePackage);
  UiSounds::Button();
}

ENG_REGISTER(UISetting);
