#pragma once
// The authored quests, indexed by quest type.
#include <vector>

#include "engine/serialize/Reflect.h"
#include "game/meta/house/HSQuestBelongType.h"

class HouseSystemQuestData {
  ENG_REFLECT(HouseSystemQuestData, void, FIELDS(QuestBelongType));

 public:
  static constexpr const char* kPath = "data/HouseSystemQuestData.json";

  int TypeCount() const { return static_cast<int>(QuestBelongType.size()); }
  int QuestCount(int questType) const;
  // The quest, or null for a type or index outside the data.
  const HSQuest* Find(int questType, int questIndex) const;
  // Gives every quest its build index from its scene path; a scene missing from the build list
  // is logged and keeps -1, so starting that quest is refused rather than loading another level.
  void ResolveLevelIds();

  std::vector<HSQuestBelongType> QuestBelongType;
};
