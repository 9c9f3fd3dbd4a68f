#pragma once
// One content tab of the shop: the items of one kind, six to a page in a horizontal paging
// view. Pages and cells are made from templates as needed and reused; cells past the list are
// hidden.
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/Template.h"
#include "engine/ui/HorizontalPageView.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/DataShop.h"
#include "game/meta/TypeEquipment.h"

class ItemSkinShop;
class ShopCharacter;

class ShopTab : public eng::MonoBehaviour {
  ENG_REFLECT(ShopTab, eng::MonoBehaviour,
              FIELDS(pageSize, pagePrefab, itemSkinShopPrefab, typeEquipment, rectTransParent, scrollViewController));

 public:
  virtual void Init(const std::vector<DataShop>& listData, bool isRestPosTab);
  // Back to the first page, with its dots.
  virtual void Reset();
  TypeEquipment TypeEquipment_() const { return typeEquipment; }
  int PageCount() const { return maxIndex + 1; }
  int CurrentIndex() const { return currentIndex; }
  const std::vector<eng::Ref<ItemSkinShop>>& Items() const { return itemSkins; }

  int pageSize = 6;
  eng::Template pagePrefab;
  eng::Template itemSkinShopPrefab;
  TypeEquipment typeEquipment = TypeEquipment::Hat;
  eng::Ref<eng::RectTransform> rectTransParent;
  eng::Ref<eng::HorizontalPageView> scrollViewController;

 protected:
  void ListenToPages();
  void OnPageChanged(int index);
  void InitCells(const std::vector<DataShop>& listData);
  ShopCharacter* Shop() const;

  std::vector<eng::Ref<eng::RectTransform>> pages;
  std::vector<eng::Ref<ItemSkinShop>> itemSkins;
  int currentIndex = 0;
  int maxIndex = 0;

 private:
  void MakePages(int needed);
  void MakeCells(int count);
  bool listening_ = false;
};
