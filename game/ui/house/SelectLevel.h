#pragma once
// A plain list of every level by name for jumping to one; entry i plays build index i + 2.
#include <string>
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class LevelSelectView;

class SelectLevel : public eng::MonoBehaviour {
  ENG_REFLECT(SelectLevel, eng::MonoBehaviour, FIELDS(levelNames, levelSelectView, spawnParent));

 public:
  void Start() override;

  std::vector<std::string> levelNames;
  eng::Ref<LevelSelectView> levelSelectView;
  eng::Ref<eng::Transform> spawnParent;
};
