#pragma once
// A quest row with its own view button, shown only while its type has a quest.
#include <functional>
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"

class UIQuest : public eng::MonoBehaviour {
  ENG_REFLECT(UIQuest, eng::MonoBehaviour, FIELDS(viewDescription, questType));

 public:
  void Init(int type);

  eng::Ref<eng::Button> viewDescription;
  int questType = 0;
  int questId = 0;
  std::vector<std::function<void(int)>> EventUpgradeItem;
};
