#pragma once
// Story play: opened from the lobby, it plays the stored story entry at once with the story list
// over it; its buttons go back to the main track, replay the entry or open the list again.
#include "engine/ui/Button.h"
#include "game/ui/UICanvas.h"

class PnlSelectLevelStory;

class UIStory : public UICanvas {
  ENG_REFLECT(UIStory, UICanvas, FIELDS(btnBack, btnReplay, btnSelectLevel, pnlSelectLevelStory, selectLevelNoti),
              METHODS(OnClickBtnBack, OnClickBtnReplay, OnClickBtnSelectLevel));

 public:
  void Awake() override;
  void Show(bool _isShown, bool isHideMain) override;
  void OnBackPressed() override { OnClickBtnBack(); }
  void OnClickBtnBack();
  void OnClickBtnReplay();
  void OnClickBtnSelectLevel();
  void ShowPnlSelectStoryLevel(bool shown);
  void ShowNoti(bool status);

  eng::Ref<eng::Button> btnBack;
  eng::Ref<eng::Button> btnReplay;
  eng::Ref<eng::Button> btnSelectLevel;
  eng::Ref<PnlSelectLevelStory> pnlSelectLevelStory;
  eng::Ref<eng::GameObject> selectLevelNoti;

 private:
  bool noti_ = false;
};
