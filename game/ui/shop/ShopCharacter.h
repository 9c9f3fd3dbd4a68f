#pragma once
// The character shop: one content tab per kind of equipment, chosen by the top tabs, with page
// dots at the bottom. Items are bought with gold, unlocked by rewarded videos, equipped and
// taken off; the level's arm, visible above the shop, shows the chosen item, and closing the
// shop dresses it back in what is equipped.
#include <map>
#include <vector>

#include "engine/runtime/Coroutine.h"
#include "engine/serialize/Asset.h"
#include "game/meta/DataShopSkin.h"
#include "game/ui/UICanvas.h"
#include "game/ui/shop/ShopPreviewFrame.h"

class ArmSkinChanger;
class ElementTabBottom;
class ShopTab;
class TabTopShopCharacter;

class ShopCharacter : public UICanvas {
  ENG_REFLECT(ShopCharacter, UICanvas,
              FIELDS(listContents, listTabsTop, listObjTabBottom, shopArmSkinChanger, dataShopSkin, objNotEnoughtGold,
                     noticeSeconds, previewAt),
              METHODS(DisableNotiNotEnoughtGold));

 public:
  void Start() override;
  void Show(bool isShown, bool isHideMain) override;
  void OnBackPressed() override;

  void ActiveContentTab(int idTab);
  void ReloadLayout(TypeEquipment type);
  void SetupTabBottom(int currentTab, int countTab);
  void NotifyNotEnoughGold(eng::Transform* anchor);
  void DisableNotiNotEnoughtGold();

  // The arm that previews: the one set in the scene, else the loaded level's.
  ArmSkinChanger* ArmSKinChanger() const;
  const DataShopSkin* DataShopSkin_() const;
  ShopTab* Tab(TypeEquipment type) const;

  std::vector<eng::Ref<ShopTab>> listContents;
  std::vector<eng::Ref<TabTopShopCharacter>> listTabsTop;
  std::vector<eng::Ref<ElementTabBottom>> listObjTabBottom;
  eng::Ref<ArmSkinChanger> shopArmSkinChanger;
  eng::Asset<DataShopSkin> dataShopSkin;
  eng::Ref<eng::GameObject> objNotEnoughtGold;
  // The not-enough-gold notice goes away by itself after this.
  float noticeSeconds = 1.5f;
  // Where the level arm's hand shows while the shop is open (viewport, in the window above the
  // panel).
  eng::Vector2 previewAt{0.5f, 0.8f};

 private:
  void InitTabs();
  void HideLobby();
  void FramePreview();
  eng::Routine IEHideNotice();

  std::map<TypeEquipment, eng::Ref<ShopTab>> shopTabDictionary;
  bool started_ = false;
  bool hidLobby_ = false;
  ShopPreviewFrame previewFrame_;
};
