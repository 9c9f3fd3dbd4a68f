/*
 * Lays out one equipment type's items as cells on swipeable pages. Init works out the page count,
 * creates missing pages, then missing cells, and fills the cells from the list; that order matters
 * because each cell is created inside its page. Pages and cells are kept and reused by later
 * calls. Page changes from the view reach the shop's dots through OnPageChanged.
 */
#include "game/ui/shop/ShopTab.h"

#include "engine/runtime/GameObject.h"
#include "engine/serialize/Instantiate.h"
#include "game/ui/shop/ItemSkinShop.h"
#include "game/ui/shop/ShopCharacter.h"

ShopCharacter* ShopTab::Shop() const { return GetComponentInParent<ShopCharacter>(); }

void ShopTab::Init(const std::vector<DataShop>& listData, bool isRestPosTab) {
  ListenToPages();
  const int count = static_cast<int>(listData.size());
  const int size = std::max(1, pageSize);
  if (isRestPosTab) {
    if (eng::HorizontalPageView* view = scrollViewController.Get()) view->GoToPage(0, false);
    currentIndex = 0;
  }
  // With six cells to a page, six items give index 0 and seven give 1. An empty list also gives 0,
  // so one page is still made.
  maxIndex = count > 0 ? (count - 1) / size : 0;
  MakePages(maxIndex + 1);
  MakeCells(count);
  InitCells(listData);
}

void ShopTab::MakePages(int needed) {
  eng::Transform* parent = rectTransParent.Get();
  if (!parent || !pagePrefab) return;
  while (static_cast<int>(pages.size()) < needed) {
    eng::GameObject* page = eng::Instantiate(pagePrefab, parent);
    // Leaving here matters: a failed creation adds nothing to the list, so the loop would never
    // end.
    if (!page) return;
    page->SetName("Page_" + std::to_string(pages.size() + 1));
    pages.emplace_back(dynamic_cast<eng::RectTransform*>(page->transform()));
  }
}

void ShopTab::MakeCells(int count) {
  const int size = std::max(1, pageSize);
  while (static_cast<int>(itemSkins.size()) < count && itemSkinShopPrefab) {
    const int i = static_cast<int>(itemSkins.size());
    // With six cells to a page, item 7 goes to page 1.
    const size_t p = static_cast<size_t>(i / size);
    eng::RectTransform* page = p < pages.size() ? pages[p].Get() : nullptr;
    if (!page) return;
    // Cells go under the page's first child when it has one, otherwise directly under the page.
    eng::Transform* holder = page->childCount() > 0 ? page->GetChild(0) : page;
    eng::GameObject* cell = eng::Instantiate(itemSkinShopPrefab, holder);
    if (!cell) return;
    cell->SetName("Item_" + std::to_string(i));
    ItemSkinShop* item = cell->GetComponent<ItemSkinShop>();
    if (item) item->typeEquipment = typeEquipment;
    // Added even when the component is absent, which keeps list positions equal to item indexes;
    // InitCells skips the empty entry.
    itemSkins.emplace_back(item);
  }
}

void ShopTab::InitCells(const std::vector<DataShop>& listData) {
  for (size_t i = 0; i < itemSkins.size(); ++i) {
    ItemSkinShop* item = itemSkins[i].Get();
    if (!item) continue;
    const bool used = i < listData.size();
    item->gameObject()->SetActive(used);  // cells are kept for a longer list later
    if (used) item->Init(listData[i]);
  }
}

void ShopTab::Reset() {
  if (eng::HorizontalPageView* view = scrollViewController.Get()) view->GoToPage(0, false);
  currentIndex = 0;
  // The dots are set directly, since OnPageChanged ignores a page that is already current.
  if (ShopCharacter* shop = Shop()) shop->SetupTabBottom(0, PageCount());
}

void ShopTab::ListenToPages() {
  if (listening_) return;
  eng::HorizontalPageView* view = scrollViewController.Get();
  // The flag is still unset here, so a later Init tries again.
  if (!view) return;
  listening_ = true;
  view->onPageChanged.AddListener([this](int index) { OnPageChanged(index); });
}

void ShopTab::OnPageChanged(int index) {
  if (index == currentIndex) return;
  currentIndex = index;
  if (ShopCharacter* shop = Shop()) shop->SetupTabBottom(index, PageCount());
}

ENG_REGISTER(ShopTab);
