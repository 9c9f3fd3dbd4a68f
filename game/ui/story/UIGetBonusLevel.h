#pragma once
// The offer on a locked bonus level: unlock it for a rewarded video, or let it go and move on to
// the next bonus level.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/UICanvas.h"

class DataBonusLevel;

class UIGetBonusLevel : public UICanvas {
  ENG_REFLECT(UIGetBonusLevel, UICanvas, FIELDS(icon, BtnGet, BtnLostIt), METHODS(OnClickBtnGet, OnClickBtnLostIt));

 public:
  static constexpr const char* kVideoPlacement = "video_reward_get_bonus_level";

  void Awake() override;
  void Show(bool _isShown, bool isHideMain) override;
  void OnClickBtnGet();
  void OnRewardedVideo(int x);
  void OnClickBtnLostIt();

  eng::Ref<eng::Image> icon;
  eng::Ref<eng::Button> BtnGet;
  eng::Ref<eng::Button> BtnLostIt;

 private:
  static bool InLobbyState();
  void OpenLobby();
  const DataBonusLevel* dataBonusLevel = nullptr;
};
