#pragma once
// A content tab whose pages are built in the scene: its cells are the item cells already on
// those pages, in order.
#include "game/ui/shop/ShopTab.h"

class TabEquipmentCharacter : public ShopTab {
  ENG_REFLECT(TabEquipmentCharacter, ShopTab, FIELDS(listPageItems));

 public:
  void Init(const std::vector<DataShop>& listData, bool isRestPosTab) override;
  void Reset() override;

  std::vector<eng::Ref<eng::RectTransform>> listPageItems;
};
