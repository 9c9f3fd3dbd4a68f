#pragma once
// The bar over a level in play: restart; skip (for a video) once the level has been tried for
// timeToSkip seconds; back from a house quest to normal play.
#include "engine/ui/Button.h"
#include "game/ui/UICanvas.h"

class UIInGameBtn : public UICanvas {
  ENG_REFLECT(UIInGameBtn, UICanvas, FIELDS(btnRetry, btnSkipLevel, btnBack, timeToSkip),
              METHODS(OnClickRetry, OnClickSkip, OnClickBack));

 public:
  void Awake() override;
  void Show(bool _isShown, bool isHideMain) override;
  void OnClickRetry();
  void OnClickSkip();
  void OnClickBack();
  // The skip video's answer: a paid video moves on a level; any answer reloads.
  void OnSkipRewarded(int value);

  int timeToSkip = 10;

 private:
  eng::Routine ShowSkipLater();

  eng::Ref<eng::Button> btnRetry;
  eng::Ref<eng::Button> btnSkipLevel;
  eng::Ref<eng::Button> btnBack;
};
