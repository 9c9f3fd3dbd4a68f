/*
 * Init shows the row for a quest index of 0 or more and hides it for a negative one, logging the
 * index either way.
 */
#include "game/ui/house/UIQuest.h"

#include <string>

#include "engine/runtime/Debug.h"
#include "game/meta/house/HouseSystemData.h"

void UIQuest::Init(int type) {
  questType = type;
  const int current = HouseSystemData::GetHSQuest(type);
  eng::Debug::Log("HOUSE: quest type " + std::to_string(type) + " is at quest " + std::to_string(current));
  gameObject()->SetActive(current >= 0);
}

ENG_REGISTER(UIQuest);
