#pragma once
// The more-games panel: a few of the studio's other games from the cross-promotion server,
// cached for offline use, without those already installed, re-shuffled at an interval while the
// panel is shown. The parsed list is shared by every panel for the whole run.
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/serialize/Reflect.h"
#include "game/services/AppInfoItem.h"
#include "game/services/AppPromotion.h"
#include "game/services/TypeMoreGamePanel.h"
#include "game/ui/UICanvas.h"

class MoreGamePanel : public UICanvas {
  ENG_REFLECT(MoreGamePanel, UICanvas, FIELDS(listGames, PromoteDefault, timeToLoadPromo, objNoInternet), METHODS(OnClickBack, Open));

 public:
  static constexpr const char* kServerPath = "/api/cross_promotion";
  static constexpr size_t kMaxAnswerBytes = 256u << 10;

  static inline std::shared_ptr<AppPromotion> data;

  std::vector<eng::Ref<AppInfoItem>> listGames;
  std::string PromoteDefault;
  TypeMoreGamePanel type = TypeMoreGamePanel::EndGame_SceneLevel;
  float timeToLoadPromo = 30.0f;
  // The no-internet cover shown while no game fills a slot.
  eng::Ref<eng::GameObject> objNoInternet;

  void Start() override;
  void Update() override;
  void OnClickBack() {}
  // The lobby's more-games button; the screen's back action (OnBackPressed) closes it.
  void Open() { Show(true, false); }

  // The server request: "<server>/api/cross_promotion?PackageName=<name>&Platform=0".
  static std::string RequestUrl();
  // Parses `text` into the shared list (nothing for empty or malformed text) and fills the slots.
  void LoadData(const std::string& text);
  void FillSlots();
  // Shows the no-internet cover when the panel has nothing to show.
  void UpdateNothingToShow();

  // A new run (tests): the shared list is forgotten.
  static void ResetState() { data.reset(); }

 private:
  void FillFromList();
  void Request();

  double nextShuffle_ = 0.0;
};
