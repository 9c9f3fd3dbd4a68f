#pragma once
// The lose screen: retry (pressable once its label has faded in) or, while the ring fills over
// ten seconds, skip the level for a video (retry the quest level in house-quest play).
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UICanvas.h"

class UiLose : public UICanvas {
  ENG_REFLECT(UiLose, UICanvas,
              FIELDS(txtRetry, btnRetry, btnSkipLevel, imgSkipLevelBg, iconVideo, textSkip, textRetry),
              METHODS(OnClickRetry, OnClickSkip));

 public:

  void Awake() override;
  void Show(bool _isShown, bool isHideMain) override;
  void OnClickRetry();
  void OnClickSkip();
  void OnSkipRewarded(int value);
  bool CanSkip() const;

 private:
  void ResetRetry();
  void ShowSkip();

  eng::Ref<eng::Text> txtRetry;
  eng::Ref<eng::Button> btnRetry;
  eng::Ref<eng::Button> btnSkipLevel;
  eng::Ref<eng::Image> imgSkipLevelBg;
  eng::Ref<eng::GameObject> iconVideo;
  eng::Ref<eng::GameObject> textSkip;
  eng::Ref<eng::GameObject> textRetry;
  eng::Tweener tween;
  eng::Tweener retryFade;
};
