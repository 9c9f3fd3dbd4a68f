#pragma once
// An item that is absent at level 0 and present from level 1.
#include "game/meta/house/ItemRoom.h"

class ItemEquip : public ItemRoom {
  ENG_REFLECT(ItemEquip, ItemRoom, FIELDS(model));

 public:
  int GetMaxLevel() const override { return 1; }
  void SetLevel(int level) override { Equip(level != 0); }
  void Equip(bool show);

  // What is shown; the item's own object when unset (then the component stays to hear upgrades).
  eng::Ref<eng::GameObject> model;
};
