// The room screen in the shipped main scene: upgrade rows and their offers, buying with gold,
// the quest list, a quest level played from the room and paid, and the camera given back.
#include <map>
#include <string>

#include "engine/render/Camera.h"
#include "game/util/FindObjectsOfType.h"
#include "engine/runtime/Transform.h"
#include "game/core/levelplay/CameraController.h"
#include "game/meta/house/ItemRoom.h"
#include "game/meta/house/InteractableObject.h"
#include "game/meta/house/ItemEquip.h"
#include "game/ui/house/UIItem.h"
#include "game/ui/house/UIQuestDescription.h"
#include "game/ui/house/UIQuestPreview.h"
#include "tests/game/ui/house/HouseFixture.h"

namespace house_test {
namespace {

using HouseRoom = HouseFixture;

// 499 and 500 lie on either side of the price, so a single coin decides between a certain video
// offer and a random draw.
TEST_F(HouseRoom, WithLessThan500GoldEveryRowOffersTheVideoAndFromThereBothOffersAreDrawnAgainEachTime) {
  Boot();
  PlayerDataManager::SetGold(499);
  UiRoom* room = OpenRoom(false);
  ASSERT_NE(room, nullptr);
  // InitRows draws the offers anew, so twenty rounds make it very unlikely that a chance gold
  // offer below the price would go unseen.
  for (int i = 0; i < 20; ++i) {
    room->InitRows();
    for (int id = 0; id < 4; ++id) {
      UIItem* row = room->UIItems[static_cast<size_t>(id)].Get();
      EXPECT_TRUE(row->OffersVideo() && !row->OffersGold()) << "row " << id;
    }
  }
  PlayerDataManager::SetGold(500);
  int gold = 0, video = 0;
  for (int i = 0; i < 20; ++i) {
    room->InitRows();
    for (int id = 0; id < 4; ++id) {
      UIItem* row = room->UIItems[static_cast<size_t>(id)].Get();
      EXPECT_NE(row->OffersGold(), row->OffersVideo()) << "one offer at a time";
      // The bools add up as 0 or 1. With one offer per row the two counts sum to 80, so asking for
      // more than 20 of each accepts anything from 21 to 59 and leaves wide room for chance.
      gold += row->OffersGold();
      video += row->OffersVideo();
    }
  }
  EXPECT_GT(gold, 20);
  EXPECT_GT(video, 20);
}

TEST_F(HouseRoom, BuyingTheLastLookWithGoldPaysShowsItInTheRoomAndEndsTheOffers) {
  Boot();
  // Enough for two purchases: after the first takes 500, the remaining 700 would cover another, so
  // the refusal at the end comes from the item's level and not from a lack of gold.
  PlayerDataManager::SetGold(1200);
  UiRoom* room = OpenRoom(false);
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(StepUntil([&] { return House()->Item(2) != nullptr; }, 10)) << "the living room's lamp joined the house";
  auto* lamp = dynamic_cast<ItemEquip*>(House()->Item(2));
  ASSERT_NE(lamp, nullptr);
  EXPECT_FALSE(lamp->gameObject()->activeSelf()) << "not bought yet";
  UIItem* row = room->UIItems[2].Get();
  const auto& pictures = row->houseSystemUI->Pictures(2);
  ASSERT_EQ(pictures.size(), 2u);
  // At level 0 the row shows picture 1, the next look and not the current one. With two pictures,
  // a single purchase reaches the top.
  EXPECT_EQ(row->icon->sprite(), pictures[1]) << "the row shows the look it sells";
  // Init draws the offer again, so it is repeated until gold comes up. The limit of 50 keeps bad
  // luck from looping forever, and the assertion after it reports that case.
  for (int i = 0; i < 50 && !row->OffersGold(); ++i) row->Init(2);
  ASSERT_TRUE(row->OffersGold());
  row->OnClickBuy();
  EXPECT_EQ(Gold(), 700);
  EXPECT_EQ(HouseSystemData::GetItemLevel(2), 1);
  EXPECT_TRUE(lamp->gameObject()->activeSelf());
  EXPECT_TRUE(row->AtTop());
  EXPECT_FALSE(row->OffersGold() || row->OffersVideo());
  EXPECT_FALSE(row->buyBtn->interactable());
  row->OnClickBuy();
  EXPECT_EQ(Gold(), 700) << "an item at its top is not sold again";
  EXPECT_EQ(HouseSystemData::GetItemLevel(2), 1);
}

TEST_F(HouseRoom, AVideoUpgradeRaisesTheItemOnceTheVideoHasRun) {
  Boot();
  // Without gold the video is the one possible offer, so no repeated draws are needed here.
  PlayerDataManager::SetGold(0);
  UiRoom* room = OpenRoom(false);
  UIItem* row = room->UIItems[0].Get();
  ASSERT_TRUE(row->OffersVideo());
  row->OnClickBuy();
  LetAdRun();
  EXPECT_EQ(HouseSystemData::GetItemLevel(0), 1);
  EXPECT_EQ(Gold(), 0);
}

TEST_F(HouseRoom, ClosingTheRoomGivesTheMainCameraBackAndTheLobbyReturns) {
  Boot();
  eng::Camera* cam = Game()->MainCamera()->GetCamera();
  // The pose and the field of view are copied before the room opens, since the room screen borrows
  // this same camera and changes it.
  const eng::Vector3 pos = cam->transform()->position();
  const eng::Quaternion rot = cam->transform()->rotation();
  const float fov = cam->fieldOfView();
  UiRoom* room = OpenRoom(false);
  EXPECT_TRUE(cam->orthographic());
  EXPECT_NE(cam->transform()->position(), pos);
  // The camera's controller is off as long as the room uses the camera, and has to be on again
  // after closing.
  EXPECT_FALSE(Game()->MainCamera()->enabled());
  ASSERT_NE(room->RoomScene(), nullptr);
  room->OnClickBack();
  Step(2);
  EXPECT_FALSE(cam->orthographic());
  EXPECT_EQ(cam->transform()->position(), pos);
  // Rotation is compared as an angle, because equal turns can differ slightly in their components.
  EXPECT_LT(eng::Quaternion::Angle(cam->transform()->rotation(), rot), 0.01f);
  EXPECT_FLOAT_EQ(cam->fieldOfView(), fov);
  EXPECT_TRUE(Game()->MainCamera()->enabled());
  EXPECT_EQ(room->RoomScene(), nullptr) << "the room scene is unloaded";
  EXPECT_EQ(House()->Item(0), nullptr);
  EXPECT_TRUE(Ui()->UiMainLobby->IsShow());
}

TEST_F(HouseRoom, TheQuestListIsEmptyUntilAWinBringsAQuestThenShowsItWithItsBadge) {
  Boot();
  UiRoom* room = OpenRoom(true);
  for (auto& p : room->UIQuestPreviews) EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_TRUE(room->objNoQuest->activeSelf());
  room->OnClickBack();
  Step(2);

  PassFirstLevel();
  int type = -1;
  // The type that gets the first quest is not fixed, so the stored records are searched for one at
  // quest 0. If there is none, type stays -1 and the assertion stops the test before it is used as
  // an index.
  for (int t = 0; t < 4; ++t)
    if (HouseSystemData::GetHSQuest(t) == 0) type = t;
  ASSERT_GE(type, 0) << "the first win gave a type its first quest";
  room = OpenRoom(true);
  UIQuestPreview* preview = room->UIQuestPreviews[static_cast<size_t>(type)].Get();
  EXPECT_TRUE(preview->gameObject()->activeSelf());
  EXPECT_FALSE(room->objNoQuest->activeSelf());
  EXPECT_EQ(preview->txtQuestName->text(), room->houseSystemQuestData->Find(type, 0)->questName);
  EXPECT_EQ(preview->imgNews->activeSelf(), type >= 1) << "a first quest of type 0 comes silently";
}

TEST_F(HouseRoom, RoomObjectsOfTheCurrentQuestShowTheirMarkOnlyInQuestModeAndATapOpensTheQuest) {
  // Stored before Boot, so the game starts with this quest already under way.
  HouseSystemData::SetHSQuest(3, 0);  // household quest 0: the broom takes part, the cactus does not
  Boot();
  // The map is built anew at each call, because changing rooms replaces the objects and leaves old
  // pointers stale. The true argument takes in inactive objects too.
  auto objects = [] {
    std::map<std::string, InteractableObject*> byName;
    for (auto* o : FindObjectsOfType<InteractableObject>(true)) byName[o->gameObject()->name()] = o;
    return byName;
  };
  UiRoom* room = OpenRoom(true);
  auto living = objects();
  // Presence is checked first because operator[] on a missing name would insert a null pointer,
  // which the next lines would follow.
  ASSERT_TRUE(living.count("Broom") && living.count("Door"));
  EXPECT_TRUE(living["Broom"]->TakesPart());
  EXPECT_TRUE(living["Broom"]->exclamationSprite->activeSelf());
  EXPECT_FALSE(living["Door"]->TakesPart()) << "no guest quest yet";
  EXPECT_FALSE(living["Door"]->exclamationSprite->activeSelf());
  living["Broom"]->OnMouseDown();
  EXPECT_TRUE(room->pnQuestDescription->activeSelf());
  EXPECT_EQ(room->UIQuestDescription->questType, 3);
  room->OnClickBack();
  Step(2);

  room = OpenRoom(false);
  EXPECT_FALSE(objects()["Broom"]->exclamationSprite->activeSelf()) << "no marks while decorating";
  room->OnClickNextRoom();
  Step(2);
  auto bedroom = objects();
  ASSERT_TRUE(bedroom.count("Cactus")) << "the bedroom replaced the living room";
  EXPECT_FALSE(bedroom.count("Broom"));
  EXPECT_EQ(room->txtRoomName->text(), "BEDROOM");
  // Rows follow the room: 0 belongs to the living room and 4 to the bedroom, so the change of room
  // shows one and hides the other.
  EXPECT_TRUE(room->UIItems[4]->gameObject()->activeSelf());
  EXPECT_FALSE(room->UIItems[0]->gameObject()->activeSelf());
}

TEST_F(HouseRoom, AQuestPlayedFromTheRoomPays500AndMovesItsTypeOn) {
  HouseSystemData::SetHSQuest(3, 0);  // household: crumbs into the vacuum
  Boot();
  UiRoom* room = OpenRoom(true);
  room->UIQuestPreviews[3]->OnClickView();
  EXPECT_TRUE(room->pnQuestDescription->activeSelf());
  room->UIQuestDescription->OnClickDoQuest();
  // Quest 0 of type 3 is played on Level 31. Loading gets up to 300 frames, about 5 s.
  ASSERT_TRUE(StepUntil([&] { return LevelLoaded("Level 31"); }, 300)) << log.Dump();
  EXPECT_FALSE(room->IsShow());
  EXPECT_EQ(Game()->playModeType, PlayModeType::HSQUEST);
  Step(2);
  ASSERT_EQ(State(), GameState::IN_GAME) << "quest levels skip the lobby";
  ASSERT_EQ(PlayScript("Level 31"), LevelResult::Win);
  ASSERT_TRUE(StepUntil([&] { return Win() && Win()->IsShow(); }, 200));
  // The quest moves from 0 to 1 on the win itself, before the gold is collected.
  EXPECT_EQ(HouseSystemData::GetHSQuest(3), 1);
  EXPECT_TRUE(House()->HasNoti());
  // Read once the win screen is up, so the 500 can only come from what follows the win, starting
  // with the collect press.
  const int before = Gold();
  Win()->OnClickCollect();
  ASSERT_TRUE(StepUntil([&] { return InLobby() && !Win()->IsShow(); }, 900));
  EXPECT_EQ(Gold(), before + 500);
  EXPECT_EQ(Game()->CurrentLevel(), 1) << "a quest level does not move the main track";
}

TEST_F(HouseRoom, ItemLevelsAndQuestsAreThereAfterARestart) {
  // Writing the records before Boot stands in for a restart: the house has to take both values
  // from storage.
  HouseSystemData::SetItemLevel(0, 2);
  HouseSystemData::SetHSQuest(1, 1);
  Boot();
  OpenRoom(false);
  auto* sofa = House()->Item(0);
  ASSERT_NE(sofa, nullptr);
  EXPECT_EQ(sofa->GetMaxLevel(), 2);
  // Each look is a child named after its level, so the stored level 2 is on and the first look is
  // off.
  EXPECT_TRUE(sofa->transform()->Find("Level2")->gameObject()->activeSelf()) << "the stored look";
  EXPECT_FALSE(sofa->transform()->Find("Level0")->gameObject()->activeSelf());
  EXPECT_TRUE(Room()->UIItems[0]->AtTop());
}

}  // namespace
}  // namespace house_test
