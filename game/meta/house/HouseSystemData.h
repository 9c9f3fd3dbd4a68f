#pragma once
// The house's stored state: item levels, each quest type's current quest, the notification flag.
class HouseSystemData {
 public:
  static int GetItemLevel(int id);
  static void SetItemLevel(int id, int level);
  // -1 when the type has no quest yet.
  static int GetHSQuest(int questType);
  static void SetHSQuest(int questType, int questId);
  static void SetHasQuestNoti();
  static bool GetHasQuestNoti();
};
