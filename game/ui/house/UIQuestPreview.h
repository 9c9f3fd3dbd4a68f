#pragma once
// One entry of the room's quest list: the current quest of a type, with a new-quest badge.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/house/HSQuest.h"

class UIQuestPreview : public eng::MonoBehaviour {
  ENG_REFLECT(UIQuestPreview, eng::MonoBehaviour, FIELDS(txtQuestName, avatar, btnView, imgNews));

 public:
  void Awake() override;
  void Init(const HSQuest& hsQuest, int questType);
  void ShowNotify();
  void OnClickView();

  eng::Ref<eng::Text> txtQuestName;
  eng::Ref<eng::Image> avatar;
  eng::Ref<eng::Button> btnView;
  eng::Ref<eng::GameObject> imgNews;
  HSQuest currHsquest;
  int currQuestType = 0;
};
