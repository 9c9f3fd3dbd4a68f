#pragma once
// One item cell of the shop: the item's icon and exactly the buttons its state allows (the
// unlock ways of a locked item, or use / remove for an owned one).
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/DataShop.h"
#include "game/meta/TypeEquipment.h"
#include "game/ui/shop/TypeButtonBehavior.h"

class ShopCharacter;

class ItemSkinShop : public eng::MonoBehaviour {
  ENG_REFLECT(ItemSkinShop, eng::MonoBehaviour,
              FIELDS(typeEquipment, icon, listBtnBehavior, btnView, tmpCoin, tmpVideo, ImgBg),
              METHODS(OnClickBtnView));

 public:
  static constexpr const char* kVideoPlacement = "video_shop_";
  static constexpr const char* kGoldReason = "shop_skin_";

  virtual void Init(const DataShop& data);
  void OnClickBtnView();
  void OnClickBtnBehaviour(TypeButtonBehavior behaviour);
  void OnVideoWatched(int value);
  bool Shows(TypeButtonBehavior b) const;
  const DataShop& Data() const { return dataShop; }

  TypeEquipment typeEquipment = TypeEquipment::Hat;
  eng::Ref<eng::Image> icon;
  std::vector<eng::Ref<eng::Button>> listBtnBehavior;
  eng::Ref<eng::Button> btnView;
  eng::Ref<eng::Text> tmpCoin, tmpVideo;
  eng::Ref<eng::Image> ImgBg;

 private:
  void SetupOnce();
  void Show(TypeButtonBehavior b, bool on);
  void BuyWithGold();
  void ApplyPreview(bool isApply);
  ShopCharacter* Shop();

  DataShop dataShop;
  eng::Ref<ShopCharacter> shopCharacter;
  bool isAwakeCalled = false;
};
