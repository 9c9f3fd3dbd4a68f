#pragma once
// One entry of the plain level list: "LV<n>: <name>", loading its build index when pressed.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class LevelSelectView : public eng::MonoBehaviour {
  ENG_REFLECT(LevelSelectView, eng::MonoBehaviour, FIELDS(questName, level, btnSelect));

 public:
  void Awake() override;
  void OnSelect();

  eng::Ref<eng::Text> questName;
  int level = 0;
  eng::Ref<eng::Button> btnSelect;
};
