#pragma once
// A room object that belongs to a quest type: while the room shows the quest list and the type's
// current quest is one it takes part in, it shows its model and an
// exclamation mark (which bobs), and a tap on it opens that quest's description.
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/meta/house/HSQuestType.h"

class UiRoom;

class InteractableObject : public eng::MonoBehaviour {
  ENG_REFLECT(InteractableObject, eng::MonoBehaviour,
              FIELDS(questType, questIndexs, exclamationSprite, questModel, isShowModelExceptNoQuest));

 public:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  // Re-reads the room's mode and the type's quest; true when it takes part now.
  bool Refresh();
  void OnMouseDown() override;
  bool TakesPart() const { return takesPart_; }

  HSQuestType questType = HSQuestType::Guess;
  std::vector<int> questIndexs;
  eng::Ref<eng::GameObject> exclamationSprite;
  eng::Ref<eng::GameObject> questModel;
  bool isShowModelExceptNoQuest = false;
  int currQuestId = -1;
  eng::Ref<UiRoom> currUiRoom;

 private:
  float clock_ = 0.0f;
  bool takesPart_ = false;
};
