/*
 * Starts and advances quests by writing an index per quest type to the stored state, where a
 * negative index means the type has not begun.
 */
#include "game/meta/house/HSQuestController.h"

#include "engine/math/Random.h"
#include "game/meta/house/HouseSystemData.h"

int HSQuestController::AddHSQuest() {
  const HouseSystemQuestData* data = Data();
  hsquestCount = data ? data->TypeCount() : 0;
  if (hsquestCount == 0) return -1;
  const int t = eng::Random::Range(0, hsquestCount);
  if (HouseSystemData::GetHSQuest(t) >= 0) return -1;  // one draw per win, never repeated
  HouseSystemData::SetHSQuest(t, 0);
  return t;
}

void HSQuestController::UpgradeQuestInType(int questType) {
  const HouseSystemQuestData* data = Data();
  const int count = data ? data->QuestCount(questType) : 0;
  // With 3 quests, a stored 0 becomes 1, while a stored 2 gives 3 and wraps to 0. A type not yet
  // begun (-1) gives 0 and so starts at its first quest.
  const int next = HouseSystemData::GetHSQuest(questType) + 1;
  // After the last quest the type starts again with its first.
  HouseSystemData::SetHSQuest(questType, next > 0 && next < count ? next : 0);
}

void HSQuestController::CheckHaveBabyQuest() {
  const int baby = static_cast<int>(HSQuestType::Baby);
  if (HouseSystemData::GetHSQuest(baby) < 0) HouseSystemData::SetHSQuest(baby, 0);
}

ENG_REGISTER(HSQuestController);
