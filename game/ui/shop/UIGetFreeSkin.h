#pragma once
// The free-skin trial: from display level 5 on, entering the lobby may put a random skin the
// player does not own on the level's arm; after a win the player may keep it for a video.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/UICanvas.h"

class LevelManager;

class UIGetFreeSkin : public UICanvas {
  ENG_REFLECT(UIGetFreeSkin, UICanvas, FIELDS(icon, BtnGet, BtnLostIt), METHODS(OnClickGet, OnClickLostIt));

 public:
  static constexpr int kFromLevel = 5;
  static constexpr int kChancePercent = 31;
  static constexpr const char* kPlacement = "video_reward_end_game";

  void Awake() override;
  void Show(bool isShown, bool isHideMain) override;
  // Draws a trial skin at lobby entry and dresses the level's arm in it.
  void TryNewSkin(LevelManager* level);
  bool IsTryNewSkin() const;
  void ResetTryNewSkin() { newSkinId = 0; }
  void OnClickGet();
  void OnClickLostIt();
  void OnGetRewarded(int value);
  int NewSkinId() const { return newSkinId; }

  eng::Ref<eng::Image> icon;
  eng::Ref<eng::Button> BtnGet, BtnLostIt;

 private:
  int newSkinId = 0;
  int skinCount = 0;
};
