// House rules on a fresh store: quests drawn after wins and moved on by quest wins, the
// notification, item upgrades and their stored levels across a restart, and the looks of the
// three kinds of room item.
#include <memory>

#include "engine/math/Random.h"
#include "engine/runtime/Debug.h"
#include "game/meta/house/HouseSystem.h"
#include "game/meta/house/HouseSystemData.h"
#include "game/meta/house/ItemEquip.h"
#include "game/meta/house/ItemMesh.h"
#include "tests/game/meta/MetaFixture.h"

namespace stretchy::test {
namespace {

// Gives each test a running house with small made-up quest lists, on top of the fresh store and
// the movable clock.
class House : public MetaFixture {
 protected:
  void SetUp() override {
    MetaFixture::SetUp();
    house = MakeHouse();
  }
  // Quest types with 2, 2, 2 and 3 quests; no level scenes, so nothing is resolved.
  static eng::Asset<HouseSystemQuestData> Quests() {
    auto data = std::make_shared<HouseSystemQuestData>();
    for (int count : {2, 2, 2, 3}) {
      HSQuestBelongType type;
      // The list's size before the push is the new entry's index, so the types are numbered 0 to 3
      // in list order.
      type.hsQuestType = static_cast<HSQuestType>(data->QuestBelongType.size());
      type.hsQuests.resize(static_cast<size_t>(count));
      data->QuestBelongType.push_back(type);
    }
    return eng::Asset<HouseSystemQuestData>("test-quests", data);
  }
  HouseSystem* MakeHouse() {
    auto* go = eng::GameObject::Create("House");
    // The object stays inactive while the component is added and given its quest data. Activating
    // it wakes the house with the data in place, and the step lets it start.
    go->SetActive(false);
    auto* h = go->AddComponent<HouseSystem>();
    h->hsQuestCtr.HSQuestDatas = Quests();
    go->SetActive(true);
    Step(1);
    return h;
  }
  // The type the next AddNewHSQuest draws, with the generator left as that call will find it.
  static int NextDraw(unsigned seed) {
    eng::Random::InitState(seed);
    // Repeats the draw AddNewHSQuest makes: the integer range leaves out its upper end, giving 0
    // to 3. If that method took another random number before its type, this prediction would no
    // longer hold.
    const int t = eng::Random::Range(0, 4);
    eng::Random::InitState(seed);
    return t;
  }
  HouseSystem* house = nullptr;
};

TEST_F(House, AWinGivesTheDrawnTypeItsFirstQuestAndNotifiesForEveryTypeButTheFirst) {
  for (unsigned seed = 1; seed < 40; ++seed) {
    // Removing the keys brings back the state before any win, in which each type reads -1. The
    // house also holds the notification flag in memory, so that copy is cleared separately.
    for (int t = 0; t < 4; ++t) eng::PlayerPrefs::DeleteKey("HSQuest" + std::to_string(t));
    eng::PlayerPrefs::DeleteKey("HSQuestHasNoti");
    house->hsQuestHasNotify = false;
    const int drawn = NextDraw(seed);
    house->AddNewHSQuest();
    SCOPED_TRACE("type " + std::to_string(drawn));
    // 0 is the index of a type's first quest and -1 means it has none, so exactly one type may
    // change.
    for (int t = 0; t < 4; ++t) EXPECT_EQ(HouseSystemData::GetHSQuest(t), t == drawn ? 0 : -1);
    EXPECT_EQ(house->HasNoti(), drawn >= 1) << "a first quest of type 0 comes silently";
    EXPECT_EQ(HouseSystemData::GetHasQuestNoti(), drawn >= 1);
    EXPECT_EQ(house->hsQuestCtr.GetHsQuestCount(), 4);
  }
}

TEST_F(House, AWinWhoseDrawnTypeHasAQuestAddsNothingAndDoesNotDrawAgain) {
  const int drawn = NextDraw(7);
  // The type about to be drawn already stands at quest 1, so the win must leave it there and touch
  // no other type.
  HouseSystemData::SetHSQuest(drawn, 1);
  house->AddNewHSQuest();
  for (int t = 0; t < 4; ++t) EXPECT_EQ(HouseSystemData::GetHSQuest(t), t == drawn ? 1 : -1);
  EXPECT_FALSE(house->HasNoti());
  EXPECT_FALSE(HouseSystemData::GetHasQuestNoti());
}

TEST_F(House, AWonQuestMovesItsTypeOnAndTheLastStartsOverWithANotification) {
  struct Case { int type, current, next; };
  // The next index wraps at the type's own length. Type 3 has three quests, so 2 goes back to 0,
  // while type 1 has two, so 1 already does.
  for (const Case& c : {Case{3, 0, 1}, Case{3, 1, 2}, Case{3, 2, 0}, Case{1, 1, 0}, Case{2, 0, 1}}) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " at " + std::to_string(c.current));
    // Both copies of the flag are cleared for each row, so a notification left by the row before
    // cannot satisfy the checks below.
    eng::PlayerPrefs::DeleteKey("HSQuestHasNoti");
    house->hsQuestHasNotify = false;
    HouseSystemData::SetHSQuest(c.type, c.current);
    // UpgradeCurrHSQuest takes no argument and finds the quest type to move on through this field.
    house->currQuestType = c.type;
    house->UpgradeCurrHSQuest();
    EXPECT_EQ(HouseSystemData::GetHSQuest(c.type), c.next);
    EXPECT_TRUE(house->HasNoti());
    EXPECT_TRUE(HouseSystemData::GetHasQuestNoti());
  }
}

TEST_F(House, ItemLevelsRiseOneStepPerUpgradeAndSurviveARestart) {
  auto* sofa = eng::GameObject::Create("Sofa");
  // The item joins the house under its id when it wakes, so it stays inactive until its id and its
  // three looks are set.
  sofa->SetActive(false);
  auto* mesh = sofa->AddComponent<ItemMesh>();
  mesh->itemId = 2;
  for (int i = 0; i < 3; ++i) {
    auto* look = eng::GameObject::Create("Look" + std::to_string(i));
    look->transform()->SetParent(sofa->transform(), false);
    mesh->meshesList.push_back(look);
  }
  sofa->SetActive(true);
  ASSERT_EQ(house->Item(2), mesh) << "the item joined the house when it woke";
  house->OnUpgradeItem(2);
  house->OnUpgradeItem(2);
  EXPECT_EQ(mesh->level, 2);
  EXPECT_TRUE(mesh->meshesList[2]->activeSelf());
  EXPECT_FALSE(mesh->meshesList[0]->activeSelf());
  EXPECT_EQ(HouseSystemData::GetItemLevel(2), 2);
  EXPECT_EQ(HouseSystemData::GetItemLevel(1), 0) << "other items keep their level";

  // The restart resets the world, so house, sofa and mesh must not be used after this line. What
  // follows reads the store only.
  Restart();
  EXPECT_EQ(HouseSystemData::GetItemLevel(2), 2);
  // Writes the level's key directly, to put a negative value in the store without going through
  // SetItemLevel.
  eng::PlayerPrefs::SetInt("ItemRoom5", -4);  // a damaged store shows the base look
  EXPECT_EQ(HouseSystemData::GetItemLevel(5), 0);
  EXPECT_EQ(HouseSystemData::GetHSQuest(0), -1);
}

TEST_F(House, AMeshItemRefusesALevelPastItsMeshesButTheStoredLevelStillRises) {
  auto* go = eng::GameObject::Create("Tv");
  // This object is active from the start, so the item wakes before it has an id or any looks. That
  // is why the test sets its level and registers it by hand.
  auto* mesh = go->AddComponent<ItemMesh>();
  mesh->itemId = 3;
  for (int i = 0; i < 3; ++i) mesh->meshesList.push_back(eng::GameObject::Create("Look" + std::to_string(i)));
  // Level 2 is the last of the three looks, so the upgrade below asks for a level 3 that has no
  // mesh.
  HouseSystemData::SetItemLevel(3, 2);
  mesh->SetLevel(2);
  house->Register(mesh);
  // Clearing the log first means the message can only come from the upgrade.
  log.Clear();
  house->OnUpgradeItem(3);
  EXPECT_TRUE(log.Contains(eng::LogType::Log, "Upgrade level invalid")) << log.Dump();
  EXPECT_EQ(mesh->level, 2);
  EXPECT_TRUE(mesh->meshesList[2]->activeSelf());
  // The stored level goes from 2 to 3 although the item refused it, so after this the store and
  // the visible level differ.
  EXPECT_EQ(HouseSystemData::GetItemLevel(3), 3);
  EXPECT_EQ(mesh->GetMaxLevel(), 2);
}

TEST_F(House, AnEquipItemIsHiddenAtLevelZeroAndShownFromLevelOne) {
  auto* lamp = eng::GameObject::Create("Lamp");
  auto* equip = lamp->AddComponent<ItemEquip>();
  equip->itemId = 4;
  house->Register(equip);
  EXPECT_FALSE(lamp->activeSelf()) << "level 0: not bought yet";
  // The house still holds the item while its object is inactive, which is how the upgrade can
  // reach it and switch it on.
  house->OnUpgradeItem(4);
  EXPECT_TRUE(lamp->activeSelf());
  EXPECT_EQ(equip->GetMaxLevel(), 1);
}

}  // namespace
}  // namespace stretchy::test
