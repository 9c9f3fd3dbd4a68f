/*
 * Joins the item to the house system on waking, or applies its stored level directly when there is
 * no house.
 */
#include "game/meta/house/ItemRoom.h"

#include "game/meta/house/HouseSystem.h"
#include "game/meta/house/HouseSystemData.h"

void ItemRoom::Awake() {
  if (HouseSystem* house = HouseSystem::Instance())
    house->Register(this);
  else
    SetLevel(HouseSystemData::GetItemLevel(itemId));
}

void ItemRoom::OnDestroy() {
  if (HouseSystem* house = HouseSystem::Instance()) house->Unregister(this);
}
ENG_REGISTER(ItemRoom);
