#pragma once
// The once-in-a-lifetime rating popup: one to five stars; five lead to the store's in-app review
// flow, fewer simply close it. Nothing about the rating is stored or sent.
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Ref.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/util/Singleton.h"

class PopupRateGame : public Singleton<PopupRateGame> {
  ENG_REFLECT(PopupRateGame, eng::MonoBehaviour,
              FIELDS(btnConfirm, btnSkip, listBtnStar, listSprStar, listImgStar, isShow_), METHODS(Show, Hide));

 public:
  eng::Ref<eng::Button> btnConfirm;
  eng::Ref<eng::Button> btnSkip;
  std::vector<eng::Ref<eng::Button>> listBtnStar;
  std::vector<std::shared_ptr<eng::Sprite>> listSprStar;  // [0] empty star, [1] full star
  std::vector<eng::Ref<eng::Image>> listImgStar;
  int star = 0;

  bool isShow() const { return isShow_; }

  void OnAwake() override;
  void Start() override;

  void Show();
  // The confirm button.
  void Hide();
  void OnClickStar(int index);

  // The button click; the sound manager's when unset (tests set it).
  static inline std::function<void()> playButtonSound;

 private:
  eng::Routine IEReview();
  void Deactivate();
  void SetStars(int full);
  static void PlayButtonSound();

  bool isShow_ = false;
};
