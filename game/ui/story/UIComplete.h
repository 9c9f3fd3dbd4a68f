#pragma once
// After every story entry: for ten seconds the skip button offers the next entry (free, or for
// a rewarded video); the retry button fades in after three seconds and goes back to the main
// track.
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UICanvas.h"

class UIStory;

class UIComplete : public UICanvas {
  ENG_REFLECT(UIComplete, UICanvas,
              FIELDS(txtRetry, btnRetry, btnSkipLevel, imgSkipLevelBg, iconVideo, textSkip, textRetry, uiStory),
              METHODS(OnClickBtnRetry, OnClickBtnRevive));

 public:
  static constexpr const char* kNoNextPlacement = "no_play_next_story";
  static constexpr const char* kFreePlacement = "next_free_story_level";
  static constexpr const char* kVideoPlacement = "unlock_next_story_level";

  void Awake() override;
  void Show(bool _isShown, bool isHideMain) override;
  void OnBackPressed() override { Show(false, true); }
  void OnClickBtnRetry();
  void OnClickBtnRevive();
  void OnReward(int x);
  void OnRewardedVideo(int x);
  bool CanSkip() const;
  bool IsNextStoryLevelFree() const { return isNextStoryLevelFree; }

  eng::Ref<eng::Text> txtRetry;
  eng::Ref<eng::Button> btnRetry;
  eng::Ref<eng::Button> btnSkipLevel;
  eng::Ref<eng::Image> imgSkipLevelBg;
  eng::Ref<eng::GameObject> iconVideo;
  eng::Ref<eng::GameObject> textSkip;
  eng::Ref<eng::GameObject> textRetry;
  eng::Ref<UIStory> uiStory;

 private:
  void FadeInRetry();
  void StartCountdown();
  eng::Tweener tween;
  eng::Tweener retryFade;
  bool isNextStoryLevelFree = true;
};
