/*
 * Switches the model, or the item's own object, on or off.
 */
#include "game/meta/house/ItemEquip.h"

void ItemEquip::Equip(bool show) {
  eng::GameObject* target = model ? model.Get() : gameObject();
  if (target) target->SetActive(show);
}

ENG_REGISTER(ItemEquip);
