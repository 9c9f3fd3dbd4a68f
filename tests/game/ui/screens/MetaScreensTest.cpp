/*
 * Plays the lucky wheel and the chest room as the main scene authors them, and checks which
 * buttons can be pressed, what the clocks and counts read and what the player's store holds
 * afterwards. No video is run: the tests call the methods that a watched video leads to. A spin
 * needs 3.1 stepped seconds to finish before its result can be read. Objects loaded before
 * Restart() must not be used after it, since only saved data carries over.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/DataTextureSkin.h"
#include "game/ui/chest/PopupChestKey.h"
#include "game/ui/wheel/LuckyWheel.h"
#include "tests/game/ui/screens/ScreenFixture.h"

namespace stretchy::test {
namespace {

using MetaScreensTest = ScreenFixture;

bool Shown(eng::GameObject* go) { return go && go->activeSelf(); }
// A missing object counts as not pressable; one that exists must carry a Button.
bool Pressable(eng::GameObject* go) { return go && go->GetComponent<eng::Button>()->IsInteractable(); }
std::string TextOf(eng::GameObject* go) { return go ? go->GetComponent<eng::Text>()->text() : "<none>"; }

TEST_F(MetaScreensTest, WheelSpinsFreeThenWaitsThirtyMinutesAcrossARestart) {
  Boot();
  auto* wheel = LoadScreen<LuckyWheel>("LuckyWheel");
  ASSERT_NE(wheel, nullptr);
  wheel->Show(true, false);
  EXPECT_TRUE(Pressable(Child(wheel, "Panel/BtnFreeSpin"))) << "a fresh install spins for free";
  const DataTextureSkin* icons = DataTextureSkin::Get();
  EXPECT_EQ(Child(wheel, "Panel/Wheel/Slot1/Icon")->GetComponent<eng::Image>()->sprite(),
            icons->GetIcon(TypeEquipment::Hat, 1))
      << "an item slot shows the item";
  EXPECT_FALSE(Shown(Child(wheel, "Panel/FreeClock")));
  wheel->OnClickFreeSpin();
  EXPECT_TRUE(wheel->IsSpinning());
  EXPECT_FALSE(Pressable(Child(wheel, "Panel/BtnVideoSpin"))) << "no second spin while turning";
  StepSeconds(3.1f);
  ASSERT_FALSE(wheel->IsSpinning());
  // Slots lie 45 degrees apart, so slot 3 rests at 135. Adding 3600 first keeps fmod's result
  // positive for a negative angle: -90 becomes 3510, which leaves 270.
  float z = Child(wheel, "Panel/Wheel")->transform()->localEulerAngles().z;
  EXPECT_NEAR(std::fmod(z + 3600.0f, 360.0f), 45.0f * wheel->SlotWheel(), 0.5f) << "rests on the drawn slot";
  // The wait runs from the start of the spin, not from its end: 1800 - 3 = 1797 seconds, which is
  // 29 minutes and 57 seconds.
  EXPECT_EQ(TextOf(Child(wheel, "Panel/FreeClock/Time")), "29M 57S");
  EXPECT_FALSE(Pressable(Child(wheel, "Panel/BtnFreeSpin")));
  EXPECT_TRUE(Pressable(Child(wheel, "Panel/BtnVideoSpin")));
  EXPECT_EQ(TextOf(Child(wheel, "Panel/SpinBar/Pointer/Spins")), "1");
  // The slot is drawn at random and may pay gold or an item of one of three kinds, so either form
  // of payment is accepted; an equipped id is 0 or more.
  bool paid = PlayerDataManager::GetGold() > 0 || PlayerDataManager::GetIdEquipSkin(TypeEquipment::Hat) >= 0 ||
              PlayerDataManager::GetIdEquipSkin(TypeEquipment::Skin) >= 0 ||
              PlayerDataManager::GetIdEquipSkin(TypeEquipment::Pet) >= 0;
  EXPECT_TRUE(paid) << "the slot paid when the wheel stopped";

  Restart();
  // 31 minutes is 1860 seconds, more than the 1797 that were left on the clock.
  Advance(31 * 60);
  auto* again = LoadScreen<LuckyWheel>("LuckyWheel");
  ASSERT_NE(again, nullptr);
  again->Show(true, false);
  EXPECT_FALSE(Shown(Child(again, "Panel/FreeClock"))) << "31 minutes later the wait is over";
  EXPECT_TRUE(Pressable(Child(again, "Panel/BtnFreeSpin")));
}

TEST_F(MetaScreensTest, VideoSpinsRunOutForTheDay) {
  Boot();
  auto* wheel = LoadScreen<LuckyWheel>("LuckyWheel");
  ASSERT_NE(wheel, nullptr);
  wheel->Show(true, false);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Pressable(Child(wheel, "Panel/BtnVideoSpin"))) << "spin " << i;
    wheel->StartRotateWheel(false);  // what a paid video calls
    // Each spin has to end before the next, because the button cannot be pressed while the wheel
    // turns.
    StepSeconds(3.1f);
  }
  EXPECT_EQ(TextOf(Child(wheel, "Panel/Daily/Count")), "0");
  EXPECT_FALSE(Pressable(Child(wheel, "Panel/BtnVideoSpin")));
  // A full day later it is 10:00 on the next date. The count is read after hiding and showing the
  // wheel again, so the refill is checked on an opening.
  Advance(24 * 3600);
  wheel->Show(false, false);
  wheel->Show(true, false);
  EXPECT_EQ(TextOf(Child(wheel, "Panel/Daily/Count")), "3") << "a new day refills";
}

TEST_F(MetaScreensTest, ChestRoomVideoBringsThreeKeysAndThePrize) {
  Boot();
  auto* room = LoadScreen<PopupChestKey>("PopupChestKey");
  ASSERT_NE(room, nullptr);
  room->Show(true, false);
  EXPECT_EQ(Child(room, "Panel/Prize/Icon")->GetComponent<eng::Image>()->sprite(), DataTextureSkin::Get()->GetIcon(TypeEquipment::Hat, 3))
      << "the prize on offer is pictured";
  EXPECT_TRUE(Shown(Child(room, "Panel/BtnVideo"))) << "no keys yet: the video offers three";
  room->OnVideoRewarded();
  EXPECT_EQ(PlayerDataManager::GetKey(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shown(Child(room, "Panel/Keys/Key" + std::to_string(i))));
  auto* first = Child(room, "Panel/Chest0")->GetComponent<ItemChest>();
  // This costs one of the three keys; the repeated call on the same chest below must leave the
  // count at 2.
  room->OpenChest(*first);
  EXPECT_TRUE(Shown(Child(room, "Panel/Chest0/Prize"))) << "after the video the first chest holds the prize";
  EXPECT_TRUE(PlayerDataManager::GetUnlockSkin(TypeEquipment::Hat, 3));
  const auto& hatIcon = DataTextureSkin::Get()->GetIcon(TypeEquipment::Hat, 3);
  // Without this check two null sprites would compare equal and the picture test would prove
  // nothing.
  ASSERT_NE(hatIcon, nullptr);
  EXPECT_EQ(Child(room, "Panel/Chest0/Prize")->GetComponent<eng::Image>()->sprite(), hatIcon)
      << "the opened prize shows the hat itself";
  room->OpenChest(*first);
  EXPECT_EQ(PlayerDataManager::GetKey(), 2) << "an opened chest costs nothing again";
  room->OpenChest(*Child(room, "Panel/Chest1")->GetComponent<ItemChest>());
  EXPECT_TRUE(Shown(Child(room, "Panel/Chest1/Coin")));
  // The second chest brings the count from 2 to 1, so Key0 stays lit and Key1 goes out.
  EXPECT_FALSE(Shown(Child(room, "Panel/Keys/Key1")));
  room->OnClickClose();
  EXPECT_EQ(PlayerDataManager::GetKey(), 0) << "closing loses the keys left";
}

}  // namespace
}  // namespace stretchy::test
