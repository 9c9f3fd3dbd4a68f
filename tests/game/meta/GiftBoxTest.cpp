/*
 * Checks what the gift box offers, what it pays and how long it waits, using a real store and a
 * clock the tests move. Tests hand it candidate items through a static provider, ask IsShowGift
 * whether a gift is due, then Claim it into the fixture's profile. The provider and the stored
 * time belong to no single box, so a second box in the same test sees the state the first one
 * left.
 */
#include "game/meta/GiftBox.h"

#include <map>

#include "tests/game/meta/MetaFixture.h"

namespace stretchy::test {
namespace {

class GiftBoxTest : public MetaFixture {
 protected:
  void TearDown() override {
    // The provider is static, so without this reset the next test would draw from this test's
    // lists.
    GiftBox::SetCandidateProvider({});
    MetaFixture::TearDown();
  }
  void Offer(std::vector<int> skins, std::vector<int> hats) {
    GiftBox::SetCandidateProvider([skins, hats](TypeEquipment kind) {
      return kind == TypeEquipment::Skin ? skins : kind == TypeEquipment::Hat ? hats : std::vector<int>{};
    });
  }
};

TEST_F(GiftBoxTest, FirstGiftPrefersASkinThenAHatThenGold) {
  struct Case {
    std::vector<int> skins, hats;
    std::optional<TypeEquipment> item;
  };
  const Case cases[] = {{{4}, {2}, TypeEquipment::Skin}, {{}, {2}, TypeEquipment::Hat}, {{}, {}, std::nullopt}};
  for (const Case& c : cases) {
    // Wiping the store makes each row a first gift again. Otherwise the second row would start
    // inside the wait left by the first row's claim.
    eng::PlayerPrefs::DeleteAll();
    Offer(c.skins, c.hats);
    GiftBox box;
    ASSERT_TRUE(box.IsShowGift()) << "never opened: offered at once";
    EXPECT_TRUE(box.isFistOpen);
    int gold = profile.GetGold();
    GiftBox::Prize p = box.Claim(profile);
    EXPECT_EQ(p.item, c.item);
    if (c.item) {
      EXPECT_TRUE(PlayerDataManager::GetUnlockSkin(*c.item, p.id));
    } else {
      EXPECT_GE(p.gold, 200);
      EXPECT_LT(p.gold, 1000);
      EXPECT_EQ(profile.GetGold() - gold, p.gold);
    }
    EXPECT_FALSE(box.isFistOpen);
  }
}

TEST_F(GiftBoxTest, LaterGiftsPayAnItemAboutOneTimeInFive) {
  Offer({1}, {});
  GiftBox box;
  // The first gift prefers a skin, so it is claimed before counting begins and the loop measures
  // later gifts only.
  box.IsShowGift();
  box.Claim(profile);
  int items = 0;
  for (int i = 0; i < 500; ++i) items += box.Claim(profile).item ? 1 : 0;
  // One in five of 500 claims is 100 on average, with a standard deviation near 9, so the limits
  // leave more than four deviations on both sides.
  EXPECT_GT(items, 60);
  EXPECT_LT(items, 140);
}

TEST_F(GiftBoxTest, ReturnsSixHundredSecondsAfterTheClaimAcrossARestart) {
  GiftBox box;
  box.IsShowGift();
  box.Claim(profile);
  Advance(300);
  Restart();
  GiftBox again;
  EXPECT_FALSE(again.IsShowGift());
  EXPECT_EQ(GiftBox::SecondsUntilNext(), 300);
  // 300 + 299 = 599 seconds since the claim, one short of the end.
  Advance(299);
  EXPECT_FALSE(again.IsShowGift());
  Advance(1);
  EXPECT_TRUE(again.IsShowGift()) << "600 s after the claim";
  EXPECT_FALSE(again.isFistOpen);
  Advance(5);
  EXPECT_FALSE(again.IsShowGift()) << "a gift shown and not taken waits again from its showing";
}

TEST_F(GiftBoxTest, ClockMovedBackOrAnUnreadableTimeNeverOffersEarly) {
  GiftBox box;
  box.IsShowGift();
  box.Claim(profile);
  Advance(-3600);
  EXPECT_FALSE(box.IsShowGift());
  EXPECT_EQ(GiftBox::SecondsUntilNext(), 600) << "the wait runs from now";
  Advance(600);
  EXPECT_TRUE(box.IsShowGift());

  PlayerDataManager::SetTimeLoginOpenGift("yesterday-ish");
  EXPECT_FALSE(box.IsShowGift()) << "unreadable stored time: no crash, no gift";
  Advance(600);
  EXPECT_TRUE(box.IsShowGift());
}

}  // namespace
}  // namespace stretchy::test
