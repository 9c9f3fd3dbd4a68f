/*
 * Keeps the room items at their stored levels and passes quest progress to the quest controller.
 * Awake publishes the instance and readies the quest data, then Start applies the levels and
 * subscribes to the upgrade rows of the room screen. Items register into slots indexed by their
 * id, which is how an upgrade finds the item to change.
 */
#include "game/meta/house/HouseSystem.h"

#include "game/meta/house/HouseSystemData.h"
#include "game/meta/house/ItemRoom.h"
#include "game/ui/house/UIItem.h"
#include "game/ui/house/UiRoom.h"

void HouseSystem::Awake() {
  instance_ = this;
  if (!hsQuestCtr.HSQuestDatas) hsQuestCtr.HSQuestDatas = eng::Asset<HouseSystemQuestData>::Load(HouseSystemQuestData::kPath);
  if (HouseSystemQuestData* data = hsQuestCtr.HSQuestDatas.get()) data->ResolveLevelIds();
  hsQuestHasNotify = HouseSystemData::GetHasQuestNoti();
}

void HouseSystem::Start() {
  Init();
  // Ours runs before the room screen's own redraw, which it subscribes when it opens.
  if (UiRoom* room = uiRoom.Get())
    for (const auto& row : room->UIItems)
      if (UIItem* item = row.Get())
        item->EventUpgradeItem.push_back([self = eng::Ref<HouseSystem>(this)](int id) {
          // The callback holds a Ref and tests it, because the row may outlive this object.
          if (self) self->OnUpgradeItem(id);
        });
}

void HouseSystem::OnDestroy() {
  // Cleared only while it still names this object, so an instance that has since taken over stays
  // reachable.
  if (instance_.Get() == this) instance_ = nullptr;
}

void HouseSystem::Init() {
  for (size_t id = 0; id < ItemRooms.size(); ++id)
    if (ItemRoom* item = ItemRooms[id].Get()) item->SetLevel(HouseSystemData::GetItemLevel(static_cast<int>(id)));
}

void HouseSystem::AddNewHSQuest() {
  const int t = hsQuestCtr.AddHSQuest();
  if (t >= 1) AddNotify(t);  // a first quest of type 0 comes without a notification
}

void HouseSystem::UpgradeCurrHSQuest() {
  hsQuestCtr.UpgradeQuestInType(currQuestType);
  AddNotify(currQuestType);
}

void HouseSystem::AddNotify(int questType) {
  if (UiRoom* room = uiRoom.Get()) room->ShowNotifyQuestPreview(questType);
  HouseSystemData::SetHasQuestNoti();
  hsQuestHasNotify = true;
}

void HouseSystem::OnUpgradeItem(int itemId) {
  const int level = HouseSystemData::GetItemLevel(itemId) + 1;
  // An item that is not registered is skipped here, but its level is still stored below and is
  // applied when it registers.
  if (ItemRoom* item = Item(itemId)) item->SetLevel(level);
  HouseSystemData::SetItemLevel(itemId, level);
}

void HouseSystem::Register(ItemRoom* item) {
  if (!item || item->itemId < 0) return;
  const auto id = static_cast<size_t>(item->itemId);
  // Id 5 in an empty list makes 6 slots; the skipped ones hold null, which Init and Item allow
  // for.
  if (ItemRooms.size() <= id) ItemRooms.resize(id + 1);
  ItemRooms[id] = item;
  item->SetLevel(HouseSystemData::GetItemLevel(item->itemId));
}

void HouseSystem::Unregister(ItemRoom* item) {
  // The slot is blanked and not erased, since erasing would shift the later items away from their
  // ids.
  for (auto& ref : ItemRooms)
    if (ref.Get() == item) ref = nullptr;
}

ItemRoom* HouseSystem::Item(int itemId) const {
  if (itemId < 0 || itemId >= static_cast<int>(ItemRooms.size())) return nullptr;
  return ItemRooms[static_cast<size_t>(itemId)].Get();
}

ENG_REGISTER(HouseSystem);
