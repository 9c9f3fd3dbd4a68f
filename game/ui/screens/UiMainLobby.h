#pragma once
// The lobby between levels: the level to play, the keys held, the entry points (shop, settings,
// gift box with its clock, house, quests, story, lucky wheel, chest room) and their badges.
// House, quests and story open through the meta port (GamePorts); the shop through the UI
// controller.
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/GiftBox.h"
#include "game/ui/UICanvas.h"
#include "game/ui/screens/UISetting.h"

class UiMainLobby : public UICanvas {
  ENG_REFLECT(UiMainLobby, UICanvas,
              FIELDS(btnHide, btnSkin, btnSetting, btnGift, btnHouseSystem, btnHSQuest, btnStory, btnLuckyWheel,
                     btnChestKey, listImgKeys, txtCurentLevel, houseNoti, questNoti, storyNoti,
                     notShowCurrentLevel, objGiftClock, txtGiftClock, uiSetting, luckyWheel, popupChestKey),
              METHODS(OnClickBtnPlay, ActiveMainLobby, ShowAniHide, OnClickGift));

 public:
  static constexpr int kHouseUpgradePrice = 500;

  void Awake() override;
  void Update() override;
  void Show(bool _isShown, bool isHideMain) override;
  void InitNotify();
  void ActiveMainLobby() { Show(true, true); }
  void ShowAniHide() { Show(false, true); }
  void Hack();
  void OnClickBtnPlay();
  void OnClickGift();
  // The gift's reward, whatever the video did.
  void OnGiftReward();
  eng::Button* BtnPlay() const { return btnHide.Get(); }
  bool IsGiftShown() const;

  // Draws full and empty key icons: the first min(keys, 3) slots are full.
  static void DrawKeys(const std::vector<eng::Ref<eng::Image>>& slots, int keys);

  GiftBox giftBox;

 private:
  void Init();
  void OpenSkin();
  void OpenSetting();
  void OpenHouse();
  void OpenQuest();
  void OpenStory();
  void OpenCanvas(UICanvas* canvas);
  void OpenLuckyWheel();
  void OpenChestKey();
  void ShowGift(bool shown);

  eng::Ref<eng::Button> btnHide;
  eng::Ref<eng::Button> btnSkin;
  eng::Ref<eng::Button> btnSetting;
  eng::Ref<eng::Button> btnGift;
  eng::Ref<eng::Button> btnHouseSystem;
  eng::Ref<eng::Button> btnHSQuest;
  eng::Ref<eng::Button> btnStory;
  eng::Ref<eng::Button> btnLuckyWheel;
  eng::Ref<eng::Button> btnChestKey;
  std::vector<eng::Ref<eng::Image>> listImgKeys;
  eng::Ref<eng::Text> txtCurentLevel;
  eng::Ref<eng::GameObject> houseNoti;
  eng::Ref<eng::GameObject> questNoti;
  eng::Ref<eng::GameObject> storyNoti;
  eng::Ref<eng::GameObject> notShowCurrentLevel;
  eng::Ref<eng::GameObject> objGiftClock;
  eng::Ref<eng::Text> txtGiftClock;
  eng::Ref<UISetting> uiSetting;
  eng::Ref<UICanvas> luckyWheel;
  eng::Ref<UICanvas> popupChestKey;
  float giftClockWait = 0.0f;
};
