#pragma once
// Hands out house quests: a type's first quest after a normal win, the next one after its
// quest level is won.
#include "engine/serialize/Asset.h"
#include "engine/serialize/Reflect.h"
#include "game/meta/house/HouseSystemQuestData.h"

class HSQuestController {
  ENG_REFLECT(HSQuestController, void, FIELDS(HSQuestDatas));

 public:
  // The type that received its first quest, or -1 (the drawn type already had one).
  int AddHSQuest();
  void UpgradeQuestInType(int questType);
  void CheckHaveBabyQuest();
  int GetHsQuestCount() const { return hsquestCount; }
  const HouseSystemQuestData* Data() const { return HSQuestDatas.get(); }

  eng::Asset<HouseSystemQuestData> HSQuestDatas;

 private:
  int hsquestCount = 0;
};
