/*
 * Fills the base tab's cell list from item cells that already sit on the scene's pages, then hands
 * the data to InitCells of the base.
 */
#include "game/ui/shop/TabEquipmentCharacter.h"

#include "engine/runtime/GameObject.h"
#include "game/ui/shop/ItemSkinShop.h"
#include "game/ui/shop/ShopCharacter.h"

void TabEquipmentCharacter::Init(const std::vector<DataShop>& listData, bool isRestPosTab) {
  ListenToPages();
  // Cells are gathered once, in page order; a second pass would append them again. The true
  // argument takes in inactive cells too.
  if (itemSkins.empty())
    for (auto& page : listPageItems)
      if (page)
        for (ItemSkinShop* item : page->gameObject()->GetComponentsInChildren<ItemSkinShop>(true)) {
          item->typeEquipment = typeEquipment;
          itemSkins.emplace_back(item);
        }
  if (isRestPosTab) {
    if (eng::HorizontalPageView* view = scrollViewController.Get()) view->GoToPage(0, false);
    currentIndex = 0;
    // The last page index, kept at 0 with no pages: three pages give 2.
    maxIndex = std::max(0, static_cast<int>(listPageItems.size()) - 1);
  }
  InitCells(listData);
}

void TabEquipmentCharacter::Reset() {
  if (eng::HorizontalPageView* view = scrollViewController.Get()) view->GoToPage(0, false);
  currentIndex = 0;
  if (ShopCharacter* shop = Shop()) shop->SetupTabBottom(0, static_cast<int>(listPageItems.size()));
}

ENG_REGISTER(TabEquipmentCharacter);
