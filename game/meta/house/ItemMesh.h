#pragma once
// An item with one model per level; only the model of its level is shown.
#include <vector>

#include "game/meta/house/ItemRoom.h"

class ItemMesh : public ItemRoom {
  ENG_REFLECT(ItemMesh, ItemRoom, FIELDS(meshesList, level));

 public:
  int GetMaxLevel() const override { return static_cast<int>(meshesList.size()) - 1; }
  void SetLevel(int level) override;

  std::vector<eng::Ref<eng::GameObject>> meshesList;
  int level = 0;
};
