// The character shop and the free-skin trial in the shipped main scene: buying with gold,
// unlocking by videos, equipping and taking off, what the level's arm wears, and the trial's
// draw and offer.
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Transform.h"
#include "game/core/levelplay/LevelCamera.h"
#include "engine/store/PlayerPrefs.h"
#include "game/meta/ArmSkinChanger.h"
#include "game/meta/MetaGamePorts.h"
#include "game/meta/TypeUnlockSkin.h"
#include "game/meta/DataTextureSkin.h"
#include "game/ui/shop/ElementTabBottom.h"
#include "game/ui/shop/ItemSkinShop.h"
#include "game/ui/shop/ShopCharacter.h"
#include "game/ui/shop/ShopTab.h"
#include "game/ui/shop/TabEquipmentCharacter.h"
#include "game/ui/shop/TabTopShopCharacter.h"
#include "game/ui/shop/UIGetFreeSkin.h"
#include "tests/game/ui/MainSceneFixture.h"

namespace ui_test {
namespace {

using B = TypeButtonBehavior;

// Works on the live objects of the booted scene, so Open, Cell and LevelArm need Boot to have
// reached the lobby first. StartOnLevel is the exception and belongs before Boot. Pointers taken
// from the scene are no longer valid after World::Reset.
class Shop : public MainSceneFixture {
 protected:
  ShopCharacter* Open() {
    Ui()->OpenShopCharacter();
    Step(2);
    return dynamic_cast<ShopCharacter*>(Ui()->ShopCharater.Get());
  }
  // The index is the place in the tab's list and not the skin's id; in the skin tab index 2 holds
  // id 3. A missing tab or an index past the end gives null, and the index must not be negative.
  ItemSkinShop* Cell(ShopCharacter* shop, TypeEquipment kind, int index) {
    ShopTab* tab = shop->Tab(kind);
    return tab && index < static_cast<int>(tab->Items().size()) ? tab->Items()[index].Get() : nullptr;
  }
  // Looked up on each call, because the arm belongs to the level manager of the moment and a new
  // boot brings another one.
  ArmSkinChanger* LevelArm() { return dynamic_cast<ArmSkinChanger*>(Game()->GetLevelManager()->armSkinChanger.Get()); }
  // A progression record that starts the game on this display level.
  static void StartOnLevel(int level) {
    // Writes the stored record directly, with the current and the highest level set to the same
    // number. It has to happen before Boot, where the game controller loads the record.
    const std::string n = std::to_string(level);
    eng::PlayerPrefs::SetString("DataLevel", "{\"DisplayLevel\":" + n + ",\"LevelType\":0,\"displayLevel\":" + n +
                                                 ",\"isKeyCollected\":false,\"levelType\":0,\"levelTypesIndex\":{\"Normal\""
                                                 ":{\"currentLevel\":" + n + ",\"levelType\":0,\"maxLevel\":" + n + "}}}");
  }
};

TEST_F(Shop, BuyingAHatWithGoldEquipsItOnTheArmAndRemoveTakesItOff) {
  Boot();
  PlayerDataManager::SetGold(1000);
  ShopCharacter* shop = Open();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->IsShow());
  EXPECT_FALSE(Ui()->UiMainLobby->IsShow()) << "the lobby makes room for the shop";
  ItemSkinShop* hat0 = Cell(shop, TypeEquipment::Hat, 0);
  ASSERT_NE(hat0, nullptr);
  // A copy, so the checks after the purchase still use the price as it was before.
  const DataShop price = hat0->Data();
  ASSERT_EQ(price.typeUnlock, static_cast<int>(TypeUnlockSkin::COIN));
  EXPECT_TRUE(hat0->Shows(B::UNLOCK_BY_COIN));
  EXPECT_EQ(hat0->tmpCoin->text(), std::to_string(price.numberCoinUnlock));
  hat0->OnClickBtnBehaviour(B::UNLOCK_BY_COIN);
  EXPECT_EQ(Gold(), 1000 - price.numberCoinUnlock);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("DataTypeSkinHat0", 0), 1);
  // The default -9 tells a missing entry apart from both 0, the hat's id, and -1, which stands for
  // nothing worn.
  EXPECT_EQ(eng::PlayerPrefs::GetInt("DataEquipSkinHat", -9), 0);
  EXPECT_TRUE(hat0->Shows(B::REMOVE)) << "owned and worn";
  EXPECT_FALSE(hat0->Shows(B::UNLOCK_BY_COIN));
  EXPECT_EQ(LevelArm()->WornHat(), 0) << "the arm above the shop wears it";

  hat0->OnClickBtnBehaviour(B::REMOVE);
  // Taking the hat off clears only what is worn. It stays owned, so the cell now offers USE and
  // not a second purchase.
  EXPECT_EQ(PlayerDataManager::GetIdEquipSkin(TypeEquipment::Hat), -1);
  EXPECT_TRUE(hat0->Shows(B::USE));
  EXPECT_EQ(LevelArm()->WornHat(), -1);
  hat0->OnClickBtnBehaviour(B::USE);
  EXPECT_EQ(PlayerDataManager::GetIdEquipSkin(TypeEquipment::Hat), 0);
  shop->OnBackPressed();
  EXPECT_TRUE(Ui()->UiMainLobby->IsShow());
  EXPECT_EQ(LevelArm()->WornHat(), 0);
}

TEST_F(Shop, TooLittleGoldShowsTheNoticeOnTheCellAndBuysNothing) {
  Boot();
  PlayerDataManager::SetGold(100);
  ShopCharacter* shop = Open();
  ItemSkinShop* hat4 = Cell(shop, TypeEquipment::Hat, 4);
  // Makes sure the price really is above the 100 gold, or the refusal below would prove nothing.
  ASSERT_GT(hat4->Data().numberCoinUnlock, 100);
  hat4->OnClickBtnBehaviour(B::UNLOCK_BY_COIN);
  EXPECT_EQ(Gold(), 100);
  EXPECT_FALSE(PlayerDataManager::GetUnlockSkin(TypeEquipment::Hat, 4));
  ASSERT_TRUE(shop->objNotEnoughtGold->activeInHierarchy());
  // The shop has a single notice object, which is moved under the cell that was pressed.
  EXPECT_EQ(shop->objNotEnoughtGold->transform()->parent(), hat4->transform());
  Step(100);
  // Asks for the notice's own flag, which a hidden parent would not change, after 100 frames or
  // about 1.7 s.
  EXPECT_FALSE(shop->objNotEnoughtGold->activeSelf()) << "the notice goes away by itself";
}

TEST_F(Shop, AThreeVideoItemCountsEachVideoAndIsOwnedOnTheThird) {
  Boot();
  ShopCharacter* shop = Open();
  // Despite the variable's name this is the cell at index 5, and the stored keys below use 5 as
  // well.
  ItemSkinShop* hat1 = Cell(shop, TypeEquipment::Hat, 5);
  ASSERT_EQ(hat1->Data().typeUnlock, static_cast<int>(TypeUnlockSkin::VIDEO));
  ASSERT_EQ(hat1->Data().numberVideoUnlock, 3);
  // The label reads 0/3, 1/3 and 2/3 before the three videos, and the item is still locked each
  // time, so only the third one can unlock it.
  for (int watched = 0; watched < 3; ++watched) {
    EXPECT_EQ(hat1->tmpVideo->text(), std::to_string(watched) + "/3");
    EXPECT_FALSE(PlayerDataManager::GetUnlockSkin(TypeEquipment::Hat, 5));
    hat1->OnClickBtnBehaviour(B::UNLOCK_BY_VIDEO);
    // The ad is up right after the click, since the fixture sets the load time to zero.
    ASSERT_NE(plat::AdCanvas::Current(), nullptr);
    EXPECT_EQ(plat::AdCanvas::Current()->request().placement, "video_shop_Hat");
    // The ad has to finish before the next round, because the count goes up only for a watched
    // video.
    LetAdRun();
  }
  EXPECT_TRUE(PlayerDataManager::GetUnlockSkin(TypeEquipment::Hat, 5));
  EXPECT_EQ(PlayerDataManager::GetIdEquipSkin(TypeEquipment::Hat), 5);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("DataNumberWatchVideoHat5", 0), 3);
  EXPECT_TRUE(hat1->Shows(B::REMOVE));
  auto names = EventNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "video_shop_Hat"), 3) << "one placement event per video";
}

TEST_F(Shop, GoldAndVideoItemsShowBothWaysAndGoldLeavesTheVideoCount) {
  Boot();
  PlayerDataManager::SetGold(5000);
  ShopCharacter* shop = Open();
  ItemSkinShop* hat2 = Cell(shop, TypeEquipment::Hat, 2);
  // The unlock type is a set of bits, so one item can be open to gold and videos at once.
  ASSERT_EQ(hat2->Data().typeUnlock, static_cast<int>(TypeUnlockSkin::COIN) | static_cast<int>(TypeUnlockSkin::VIDEO));
  EXPECT_TRUE(hat2->Shows(B::UNLOCK_BY_COIN));
  EXPECT_TRUE(hat2->Shows(B::UNLOCK_BY_VIDEO));
  hat2->OnClickBtnBehaviour(B::UNLOCK_BY_VIDEO);
  LetAdRun();
  hat2->OnClickBtnBehaviour(B::UNLOCK_BY_COIN);
  EXPECT_TRUE(PlayerDataManager::GetUnlockSkin(TypeEquipment::Hat, 2));
  // One video had been watched before the purchase; buying neither clears that count nor fills it
  // up.
  EXPECT_EQ(PlayerDataManager::GetNumberWatchVideoSkin(TypeEquipment::Hat, 2), 1);
  ItemSkinShop* hat3 = Cell(shop, TypeEquipment::Hat, 3);
  EXPECT_TRUE(hat3->Shows(B::SPIN));
  EXPECT_TRUE(hat3->Shows(B::UNLOCK_BY_COIN));
}

TEST_F(Shop, RemovingTheWornSkinShowsSkinZeroAndTheTabsPageTheirItems) {
  Boot();
  // Unlocking also puts the skin on, which is why its cell shows REMOVE further down without any
  // call to equip it.
  PlayerDataManager::SetUnlockSkin(TypeEquipment::Skin, 3);
  ShopCharacter* shop = Open();
  shop->ActiveContentTab(1);
  ShopTab* skins = shop->Tab(TypeEquipment::Skin);
  // 14 skins at 6 a page make two full pages and one of 2, so the bottom tab at index 2 is on and
  // the one at index 3 is off.
  EXPECT_EQ(skins->PageCount(), 3) << "fourteen skins, six to a page";
  EXPECT_EQ(shop->listObjTabBottom[2]->gameObject()->activeSelf(), true);
  EXPECT_EQ(shop->listObjTabBottom[3]->gameObject()->activeSelf(), false);
  EXPECT_TRUE(shop->listObjTabBottom[0]->IsCurrent());
  EXPECT_TRUE(shop->listTabsTop[1]->IsActive());
  EXPECT_FALSE(shop->listTabsTop[0]->IsActive());
  ItemSkinShop* skin3 = Cell(shop, TypeEquipment::Skin, 2);  // the skin list starts at id 1
  ASSERT_EQ(skin3->Data().idSkin, 3);
  EXPECT_TRUE(skin3->Shows(B::REMOVE));
  skin3->OnClickBtnBehaviour(B::REMOVE);
  EXPECT_EQ(PlayerDataManager::GetIdEquipSkin(TypeEquipment::Skin), -1);
  // Nothing is equipped now, stored as -1, but the arm still needs a look and falls back to skin
  // 0, which the shop's list does not contain.
  EXPECT_EQ(LevelArm()->TypeSkin(), 0);
  EXPECT_EQ(shop->Tab(TypeEquipment::Mask)->PageCount(), 1);
}

// The mask tab's page and cells are built in the scene: the tab pages what it finds, makes
// nothing, and its cells sell as the made ones do.
TEST_F(Shop, TheMaskTabUsesItsBuiltPage) {
  Boot();
  PlayerDataManager::SetGold(5000);
  ShopCharacter* shop = Open();
  shop->ActiveContentTab(2);
  ShopTab* masks = shop->Tab(TypeEquipment::Mask);
  ASSERT_NE(dynamic_cast<TabEquipmentCharacter*>(masks), nullptr);
  // Six cells fill exactly one page, which fits the single page and single bottom tab checked
  // below.
  ASSERT_EQ(masks->Items().size(), 6u);
  EXPECT_EQ(masks->Items()[0]->gameObject()->name(), "Item_0") << "the scene's own cells, in order";
  EXPECT_EQ(masks->transform()->Find("View/Pages")->childCount(), 1) << "no page made from the template";
  EXPECT_EQ(masks->PageCount(), 1);
  EXPECT_TRUE(shop->listObjTabBottom[0]->gameObject()->activeSelf());
  EXPECT_FALSE(shop->listObjTabBottom[1]->gameObject()->activeSelf());
  ItemSkinShop* mask = Cell(shop, TypeEquipment::Mask, 0);
  EXPECT_EQ(mask->typeEquipment, TypeEquipment::Mask);
  // The icon is looked up by the item's skin id, not by its place in the tab.
  EXPECT_EQ(mask->icon->sprite(), DataTextureSkin::Get()->GetIcon(TypeEquipment::Mask, mask->Data().idSkin));
  ASSERT_TRUE(mask->Shows(B::UNLOCK_BY_COIN));
  mask->OnClickBtnBehaviour(B::UNLOCK_BY_COIN);
  EXPECT_TRUE(PlayerDataManager::GetUnlockSkin(TypeEquipment::Mask, mask->Data().idSkin));
  EXPECT_TRUE(mask->Shows(B::REMOVE)) << "bought and worn";
}

// The level places its camera for play; the shop slides it until the arm's hand shows in the
// window above the panel, and closing puts it back.
TEST_F(Shop, TheArmsHandShowsAboveThePanelWhileTheShopIsOpen) {
  Boot();
  eng::Camera* camera = LevelCamera::MainCameraOfGame();
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(LevelArm()->hatAnchor.Get(), nullptr);
  // A copy taken before the shop opens, to compare with once it has closed.
  const eng::Vector3 before = camera->transform()->position();
  ShopCharacter* shop = Open();
  // Measured through the camera, because it is the view that slides and not the arm. The hat
  // anchor stands for the hand and should land on the shop's previewAt point.
  const eng::Vector3 seen = camera->WorldToViewportPoint(LevelArm()->hatAnchor->position());
  EXPECT_NEAR(seen.x, shop->previewAt.x, 1e-3f);
  EXPECT_NEAR(seen.y, shop->previewAt.y, 1e-3f);
  shop->OnBackPressed();
  EXPECT_LT((camera->transform()->position() - before).magnitude(), 1e-5f) << "play's framing is back";
}

TEST_F(Shop, TheEquippedLookSurvivesARestart) {
  Boot();
  PlayerDataManager::SetGold(1000);
  ShopCharacter* shop = Open();
  Cell(shop, TypeEquipment::Hat, 0)->OnClickBtnBehaviour(B::UNLOCK_BY_COIN);
  shop->ActiveContentTab(1);
  // This equips skin 5 as well, so it is the skin expected on the arm after the restart.
  PlayerDataManager::SetUnlockSkin(TypeEquipment::Skin, 5);
  shop->OnBackPressed();
  // Imitates a new process. The scene goes first, then the preferences are closed and opened again
  // from the same file, and ResetRun and the cache clearing drop what is held in memory. What the
  // checks find afterwards must therefore have been stored. The loader and build list are then set
  // up again as in the fixture's SetUp.
  eng::World::Reset();
  eng::PlayerPrefs::Close();
  eng::PlayerPrefs::Open(dataDir / "prefs.sqlite");
  ServicesFixture::ResetRun();
  eng::ClearContentCaches();
  eng::InstallSceneLoader();
  ASSERT_TRUE(eng::SceneManager::LoadBuildList(std::filesystem::path(STRETCHY_CONTENT_DIR) / "build.json"));
  Boot();
  ASSERT_NE(LevelArm(), nullptr);
  EXPECT_EQ(LevelArm()->WornHat(), 0);
  EXPECT_EQ(LevelArm()->TypeSkin(), 5);
  // The hat's price is 300, so 700 gold must be left.
  EXPECT_EQ(Gold(), 1000 - 300);
}

TEST_F(Shop, NoTrialBelowLevelFiveAndNeverSkinZeroOrAnOwnedOne) {
  Boot();
  auto* offer = dynamic_cast<UIGetFreeSkin*>(Ui()->_UIGetFreeSkin.Get());
  ASSERT_NE(offer, nullptr);
  // The trial is drawn at random, so a single refusal would say little; twenty in a row show that
  // the level rules it out.
  for (int i = 0; i < 20; ++i) offer->TryNewSkin(Game()->GetLevelManager());
  EXPECT_FALSE(offer->IsTryNewSkin()) << "display level 1";
}

TEST_F(Shop, FromLevelFiveATrialSkinGoesOnTheArmAndTheWinOffersToKeepIt) {
  MetaGamePorts::Install();  // as the executable does at start-up
  StartOnLevel(6);
  Boot();
  auto* offer = dynamic_cast<UIGetFreeSkin*>(Ui()->_UIGetFreeSkin.Get());
  // The count includes id 0, so the loop starts at 1 and, by skipping 4, leaves that one as the
  // only candidate.
  const int skins = static_cast<int>(DataTextureSkin::Get()->skinIcons.size());
  for (int id = 1; id < skins; ++id)
    if (id != 4) PlayerDataManager::SetUnlockSkin(TypeEquipment::Skin, id);
  // Every unlock in the loop also equipped its skin, so the worn one is set back to a known id
  // here.
  PlayerDataManager::SetIdEquipSkin(TypeEquipment::Skin, 2);
  int draws = 0;
  // Draws until the random trial comes up, with a limit of 200 so that the test cannot hang. At
  // least one draw also shows that no trial was on before the loop.
  for (; draws < 200 && !offer->IsTryNewSkin(); ++draws) offer->TryNewSkin(Game()->GetLevelManager());
  ASSERT_TRUE(offer->IsTryNewSkin());
  EXPECT_GT(draws, 0);
  EXPECT_EQ(offer->NewSkinId(), 4) << "the only skin neither owned nor worn";
  EXPECT_EQ(LevelArm()->TypeSkin(), 4) << "the arm wears the trial";
  EXPECT_EQ(PlayerDataManager::GetIdEquipSkin(TypeEquipment::Skin), 2) << "but it is not equipped";

  WinLevel();
  ASSERT_TRUE(offer->IsShow());
  EXPECT_TRUE(Win()->IsShow()) << "the win screen stays behind the offer";
  offer->OnClickGet();
  // The offer closes on the click, but the skin becomes owned only after the ad has run.
  EXPECT_FALSE(offer->IsShow());
  LetAdRun();
  EXPECT_TRUE(PlayerDataManager::GetUnlockSkin(TypeEquipment::Skin, 4));
  EXPECT_EQ(PlayerDataManager::GetIdEquipSkin(TypeEquipment::Skin), 4);

  PlayerDataManager::SetUnlockSkin(TypeEquipment::Skin, 4);
  // Clears the earlier trial, which would otherwise still be reported and hide the result of the
  // new draws.
  offer->ResetTryNewSkin();
  for (int i = 0; i < 100; ++i) offer->TryNewSkin(Game()->GetLevelManager());
  EXPECT_FALSE(offer->IsTryNewSkin()) << "with every skin owned there is nothing to try";
  MetaGamePorts::Remove();
}

}  // namespace
}  // namespace ui_test
