#pragma once
// One house quest. Data files name the quest's level scene by path (build indexes move when
// levels are added); `levelId`, its build index, is resolved from it when the data is read.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/serialize/Reflect.h"

struct HSQuest {
  ENG_REFLECT(HSQuest, void, FIELDS(levelScene, levelId, questName, questDescription, avatar));

  std::string levelScene;
  int levelId = -1;
  std::string questName;
  std::string questDescription;
  std::shared_ptr<eng::Sprite> avatar;
};
