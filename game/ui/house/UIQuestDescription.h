/*
 * Holds the panel's widgets beside the level id and quest type that Init stores for the play
 * button.
 */
#pragma once
// The description of one quest with the button that starts its level.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/house/HSQuest.h"

class UIQuestDescription : public eng::MonoBehaviour {
  ENG_REFLECT(UIQuestDescription, eng::MonoBehaviour, FIELDS(txtQuestName, txtQuestDescription, btnDoQuest, btnClose, avatar));

 public:
  static constexpr const char* kInterstitialPlacement = "end_game_win";

  void Awake() override;
  void Init(const HSQuest& hsQuest, int type);
  void OnClickDoQuest();
  void OnClickClose();

  eng::Ref<eng::Text> txtQuestName;
  eng::Ref<eng::Text> txtQuestDescription;
  eng::Ref<eng::Button> btnDoQuest;
  eng::Ref<eng::Button> btnClose;
  eng::Ref<eng::Image> avatar;
  // Stays -1 until Init; anything below 2 makes OnClickDoQuest log a warning and leave the panel
  // open.
  int levelId = -1;
  int questType = 0;
};
