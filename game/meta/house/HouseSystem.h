#pragma once
// The house: the room items (by item id) with their stored levels, and the quest controller.
// Lives on the main scene beside the game controller; the meta port reaches it for the end of
// a level, the room screen for upgrades and quests.
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/meta/house/HSQuestController.h"

class ItemRoom;
class UiRoom;

class HouseSystem : public eng::MonoBehaviour {
  ENG_REFLECT(HouseSystem, eng::MonoBehaviour, FIELDS(hsQuestCtr, uiRoom), METHODS(AddNewHSQuest, UpgradeCurrHSQuest));

 public:
  static HouseSystem* Instance() { return instance_.Get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Shows every known item at its stored level.
  void Init();
  void AddNewHSQuest();
  void UpgradeCurrHSQuest();
  void AddNotify(int questType);
  bool HasNoti() const { return hsQuestHasNotify; }
  // One upgrade step of an item: its next level is shown and stored.
  void OnUpgradeItem(int itemId);

  // Room items join while their room is loaded and leave with it.
  void Register(ItemRoom* item);
  void Unregister(ItemRoom* item);
  ItemRoom* Item(int itemId) const;
  const HouseSystemQuestData* QuestData() const { return hsQuestCtr.Data(); }

  std::vector<eng::Ref<ItemRoom>> ItemRooms;
  HSQuestController hsQuestCtr;
  eng::Ref<UiRoom> uiRoom;
  int currQuestType = 0;
  bool hsQuestHasNotify = false;

 private:
  static inline eng::Ref<HouseSystem> instance_;
};
