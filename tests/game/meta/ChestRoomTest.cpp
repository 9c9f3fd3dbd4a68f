/*
 * Checks how a chest room spends keys and pays out gold or its one prize, before and after videos.
 * The profile holds keys and gold, while ownership and the reward index sit in PlayerDataManager,
 * so the tests read both after each opening.
 */
#include "game/meta/ChestRoom.h"

#include "tests/game/meta/MetaFixture.h"

namespace stretchy::test {
namespace {

class ChestRoomTest : public MetaFixture {
 protected:
  void SetUp() override {
    MetaFixture::SetUp();
    // The prize is hat 6, and 350 is the gold paid instead when that hat is already owned.
    room.Init({TypeEquipment::Hat, 6, 350});
  }
  ChestRoom room;
};

TEST_F(ChestRoomTest, WithoutAVideoEveryChestPaysGoldAndThePrizeStaysHidden) {
  profile.AddKey(3, "");
  for (int i = 0; i < 3; ++i) {
    int gold = profile.GetGold();
    ChestRoom::Opened o = room.OpenChest(profile);
    ASSERT_TRUE(o.ok);
    EXPECT_FALSE(o.prize);
    EXPECT_GE(o.gold, 100);
    EXPECT_LT(o.gold, 250);
    EXPECT_EQ(profile.GetGold() - gold, o.gold);
    // Each chest uses one key, so the slots shown go 2, 1, 0.
    EXPECT_EQ(room.KeySlotsShown(), 2 - i);
  }
  EXPECT_TRUE(room.ShowVideoButton()) << "out of keys: the video offers three more";
  int gold = profile.GetGold();
  EXPECT_FALSE(room.OpenChest(profile).ok) << "no key, no chest";
  EXPECT_EQ(profile.GetGold(), gold);
  EXPECT_EQ(profile.GetKey(), 0);
}

TEST_F(ChestRoomTest, AfterAVideoTheNextChestHoldsThePrizeAndLaterOnesPayGold) {
  room.VideoWatched(profile);
  EXPECT_EQ(profile.GetKey(), 3);
  EXPECT_FALSE(room.ShowVideoButton());
  ChestRoom::Opened prize = room.OpenChest(profile);
  EXPECT_TRUE(prize.prize);
  EXPECT_FALSE(prize.owned);
  EXPECT_TRUE(PlayerDataManager::GetUnlockSkin(TypeEquipment::Hat, 6));
  EXPECT_EQ(PlayerDataManager::GetIdEquipSkin(TypeEquipment::Hat), 6);
  EXPECT_EQ(PlayerDataManager::GetCurrentIndexRewardEndGame(), 1);
  EXPECT_FALSE(room.OpenChest(profile).prize);
  // Spends the last of the three keys, so the second video starts from none.
  room.OpenChest(profile);

  room.VideoWatched(profile);
  EXPECT_TRUE(room.ShowDoneButton()) << "two videos: done replaces video";
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(room.OpenChest(profile).prize) << "one prize per opening";
  // The keys are used up again, but after two videos the offer does not come back.
  EXPECT_FALSE(room.ShowVideoButton());
}

TEST_F(ChestRoomTest, AnOwnedPrizePaysItsReplacementAndStillAdvancesTheRewardIndex) {
  PlayerDataManager::SetUnlockSkin(TypeEquipment::Hat, 6);
  room.VideoWatched(profile);
  ChestRoom::Opened o = room.OpenChest(profile);
  EXPECT_TRUE(o.prize && o.owned);
  EXPECT_EQ(o.gold, 350);
  EXPECT_EQ(profile.GetGold(), 350);
  EXPECT_EQ(PlayerDataManager::GetCurrentIndexRewardEndGame(), 1);
}

TEST_F(ChestRoomTest, ClosingLosesTheKeysLeft) {
  room.VideoWatched(profile);
  // One of the three keys is spent here, which leaves two for closing to take away.
  room.OpenChest(profile);
  room.CloseLosingKeys(profile);
  EXPECT_EQ(profile.GetKey(), 0);
}

}  // namespace
}  // namespace stretchy::test
