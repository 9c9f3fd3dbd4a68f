#pragma once
// The ordered quests of one quest type.
#include <vector>

#include "engine/serialize/Reflect.h"
#include "game/meta/house/HSQuest.h"
#include "game/meta/house/HSQuestType.h"

struct HSQuestBelongType {
  ENG_REFLECT(HSQuestBelongType, void, FIELDS(hsQuestType, hsQuests));

  HSQuestType hsQuestType = HSQuestType::Guess;
  std::vector<HSQuest> hsQuests;
};
