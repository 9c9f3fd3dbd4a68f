/*
 * Maps the house's state onto integer PlayerPrefs entries: one key per item, one per quest type
 * and one for the notification flag. Setters write values as given; only item levels are
 * corrected, when read.
 */
#include "game/meta/house/HouseSystemData.h"

#include <algorithm>
#include <string>

#include "engine/store/PlayerPrefs.h"

namespace {
// Id 3 gives "ItemRoom3"; changing the prefix would lose the levels already stored.
std::string ItemKey(int id) { return "ItemRoom" + std::to_string(id); }
std::string QuestKey(int questType) { return "HSQuest" + std::to_string(questType); }
constexpr const char* kNotiKey = "HSQuestHasNoti";
}  // namespace

// A stored level below 0 (a damaged store) reads as the base look.
int HouseSystemData::GetItemLevel(int id) { return std::max(0, eng::PlayerPrefs::GetInt(ItemKey(id), 0)); }
void HouseSystemData::SetItemLevel(int id, int level) { eng::PlayerPrefs::SetInt(ItemKey(id), level); }
int HouseSystemData::GetHSQuest(int questType) { return eng::PlayerPrefs::GetInt(QuestKey(questType), -1); }
void HouseSystemData::SetHSQuest(int questType, int questId) { eng::PlayerPrefs::SetInt(QuestKey(questType), questId); }
void HouseSystemData::SetHasQuestNoti() { eng::PlayerPrefs::SetInt(kNotiKey, 1); }
// An unset flag reads as -1 and so counts as no notification.
bool HouseSystemData::GetHasQuestNoti() { return eng::PlayerPrefs::GetInt(kNotiKey, -1) > 0; }
