#pragma once
// The top bar over lobby and game: the gold counts up when it changes and the icon pops; the key
// panel slides into view when a single key is gained.
#include <vector>

#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/data/TypeItem.h"
#include "game/ui/UICanvas.h"

class UISetting;

class UiTop : public UICanvas {
  ENG_REFLECT(UiTop, UICanvas, FIELDS(txtGold, txtKey, btnSetting, transCoin, listImgKeys, objKey, uiSetting));

 public:
  static constexpr float kCountSeconds = 0.3f;
  static constexpr float kKeyShownY = -50.0f;
  static constexpr float kKeyHiddenY = 135.0f;

  void Start() override;
  void OnDestroy() override;
  // The wallet signal: gold counts up, a gained key slides the key panel in.
  void Refresh(TypeItem item);
  int ShownGold() const { return tmpCoin; }

 private:
  void SetGoldText(int gold);
  void CountGold();
  void DrawKeys(bool slide);

  eng::Ref<eng::Text> txtGold;
  eng::Ref<eng::Text> txtKey;
  eng::Ref<eng::Button> btnSetting;
  eng::Ref<eng::Transform> transCoin;
  std::vector<eng::Ref<eng::Image>> listImgKeys;
  eng::Ref<eng::RectTransform> objKey;
  eng::Ref<UICanvas> uiSetting;
  eng::Tweener tweenCoin;
  int tmpCoin = 0;
};
