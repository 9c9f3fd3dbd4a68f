#pragma once
// The settings panel: music, sound effects and vibration switches that take effect at once and
// are stored, and a link to the store page. Open pauses the game; Close resumes it.
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/ui/UICanvas.h"

class UISetting : public UICanvas {
  ENG_REFLECT(UISetting, UICanvas,
              FIELDS(btnMusic, slMusic, musicOn, musicOff, btnSound, slSound, soundOn, soundOff, btnRing, slRing,
                     ringOn, ringOff, btnRateUs, btnClose),
              METHODS(Open, Close, OnClickMusic, OnClickSound, OnClickRing, OnClickRate));

 public:
  static constexpr const char* kStoreLinkPrefix = "market://details?id=";

  void Awake() override;
  void Open();
  void Close();
  void OnClickMusic();
  void OnClickSound();
  void OnClickRing();
  void OnClickRate();

 private:
  void Redraw();
  static void Draw(eng::Slider* slider, eng::GameObject* on, eng::GameObject* off, bool isOn);

  eng::Ref<eng::Button> btnMusic;
  eng::Ref<eng::Slider> slMusic;
  eng::Ref<eng::GameObject> musicOn;
  eng::Ref<eng::GameObject> musicOff;
  eng::Ref<eng::Button> btnSound;
  eng::Ref<eng::Slider> slSound;
  eng::Ref<eng::GameObject> soundOn;
  eng::Ref<eng::GameObject> soundOff;
  eng::Ref<eng::Button> btnRing;
  eng::Ref<eng::Slider> slRing;
  eng::Ref<eng::GameObject> ringOn;
  eng::Ref<eng::GameObject> ringOff;
  eng::Ref<eng::Button> btnRateUs;
  eng::Ref<eng::Button> btnClose;
};
