/*
 * Gives bounds-checked access to the authored quests and turns their scene paths into build
 * indexes.
 */
#include "game/meta/house/HouseSystemQuestData.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/SceneManager.h"

int HouseSystemQuestData::QuestCount(int questType) const {
  if (questType < 0 || questType >= TypeCount()) return 0;
  return static_cast<int>(QuestBelongType[static_cast<size_t>(questType)].hsQuests.size());
}

const HSQuest* HouseSystemQuestData::Find(int questType, int questIndex) const {
  // QuestCount is 0 for a type outside the data, so this one test guards both indexes used below.
  if (questIndex < 0 || questIndex >= QuestCount(questType)) return nullptr;
  // Points into the vector, so the result must not be kept across a change to the quest list.
  return &QuestBelongType[static_cast<size_t>(questType)].hsQuests[static_cast<size_t>(questIndex)];
}

void HouseSystemQuestData::ResolveLevelIds() {
  for (HSQuestBelongType& type : QuestBelongType)
    for (HSQuest& quest : type.hsQuests) {
      // A quest with no scene path keeps the levelId it already has.
      if (quest.levelScene.empty()) continue;
      quest.levelId = eng::SceneManager::GetBuildIndexByScenePath(quest.levelScene);
      if (quest.levelId < 0) eng::Debug::LogError("HOUSE: quest \"" + quest.questName + "\" names a scene outside the build list: " + quest.levelScene);
    }
}

ENG_REGISTER(HSQuest);
ENG_REGISTER(HSQuestBelongType);
ENG_REGISTER(HouseSystemQuestData);
