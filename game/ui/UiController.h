#pragma once
// Holds the main screens and offers the game controller its open and show operations.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/ui/UICanvas.h"
#include "game/ui/screens/UILevelDescription.h"
#include "game/ui/screens/UiLose.h"
#include "game/ui/screens/UiMainLobby.h"
#include "game/ui/screens/UiTop.h"
#include "game/ui/screens/UiWin.h"

class PopupRewardEndGame;
class PopupShowRewards;
struct RewardEndGame;
enum class TypeDialogReward : int;

class UiController : public eng::MonoBehaviour {
  ENG_REFLECT(UiController, eng::MonoBehaviour,
              FIELDS(UiMainLobby, UiLose, UiWin, ShopCharater, UiTop, Loading, TutHand, UiRoom, questlist,
                     PopupRewardEndGame, PopupShowRewards),
              METHODS(OpenUiLose, OpenUiComplete, OpenShopCharacter, OpenLuckyWheel, ShowTutHand), EXTRA());
  // Keys starting with '_' are comments in scene files, so these fields go by their names without it.
  template <typename B> static void EngReflectExtra_(B& b) {
    b.template Field<&UiController::_UILevelDescription>("UILevelDescription");
    b.template Field<&UiController::_UIInGameBtn>("UIInGameBtn");
    b.template Field<&UiController::_UIGetFreeSkin>("UIGetFreeSkin");
    b.template Field<&UiController::_UIGetBonusLevel>("UIGetBonusLevel");
    b.template Field<&UiController::_UIStory>("UIStory");
    b.template Field<&UiController::_UIComplete>("UIComplete");
  }

 public:
  void Init() {}
  void OpenUiLose();
  void OpenUiComplete();
  void OpenUiWin(int gold);
  void OpenShopCharacter();
  // The reward popup for a reward of the track (or, later, of the lucky wheel).
  void OpenPopupReward(const RewardEndGame& reward, TypeDialogReward type);
  // Screens of their own Parts decide what these open; until then they stay closed.
  void OpenPopupChestKey() {}
  void OpenLuckyWheel() {}
  void OpenLoading(bool isLoading);
  void SetLevelDesription();
  void SetLevelDescriptionOff();
  void ShowTutHand();
  void HideTutHand();

  eng::Ref<::UiMainLobby> UiMainLobby;
  eng::Ref<::UiLose> UiLose;
  eng::Ref<::UiWin> UiWin;
  eng::Ref<UICanvas> ShopCharater;
  eng::Ref<::UiTop> UiTop;
  eng::Ref<eng::GameObject> Loading;
  eng::Ref<UILevelDescription> _UILevelDescription;
  eng::Ref<UICanvas> _UIInGameBtn;
  eng::Ref<UICanvas> _UIGetFreeSkin;
  eng::Ref<UICanvas> _UIGetBonusLevel;
  eng::Ref<UICanvas> _UIStory;
  eng::Ref<UICanvas> _UIComplete;
  eng::Ref<eng::GameObject> TutHand;
  eng::Ref<UICanvas> UiRoom;
  eng::Ref<eng::GameObject> questlist;
  eng::Ref<::PopupRewardEndGame> PopupRewardEndGame;
  eng::Ref<::PopupShowRewards> PopupShowRewards;
};
