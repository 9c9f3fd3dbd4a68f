#pragma once
// One of the shop's top tabs; its index among its siblings is the index of its content tab.
#include <memory>
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class ShopCharacter;

class TabTopShopCharacter : public eng::MonoBehaviour {
  ENG_REFLECT(TabTopShopCharacter, eng::MonoBehaviour, FIELDS(btnTab, listSprStateTabs, imgButton));

 public:
  void Init(ShopCharacter* shop);
  void ActiveTab();
  void DisableTab();
  bool IsActive() const { return active_; }

  eng::Ref<eng::Button> btnTab;
  std::vector<std::shared_ptr<eng::Sprite>> listSprStateTabs;  // 0 active, 1 inactive
  eng::Ref<eng::Image> imgButton;

 private:
  void SetSprite(size_t i);

  eng::Ref<ShopCharacter> shopController;
  bool active_ = false;
  bool bound_ = false;
};
