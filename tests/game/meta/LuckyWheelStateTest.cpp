/*
 * Covers the rules behind the lucky wheel: the half-hour wait between free spins, the daily budget
 * of video spins, the payout of each slot, the rewards for total spins and the angle at which the
 * wheel stops. BeginSpin draws a slot and updates the stored counters, and PayOut later turns a
 * slot number into gold or an item. Several tests build a second state object after a restart to
 * show that the progress lives in the store.
 */
#include "game/meta/LuckyWheelState.h"

#include <cmath>

#include "tests/game/meta/MetaFixture.h"

namespace stretchy::test {
namespace {

class LuckyWheelStateTest : public MetaFixture {
 protected:
  void SetUp() override {
    MetaFixture::SetUp();
    data.NumberSpinDaily = 3;
    // A row's position is its slot number. The item rows end with the gold paid when the item is
    // already owned. Slots 3 and 4 carry amounts too but pay no gold, which shows that the kind
    // decides and not the numbers.
    data.ListDataRewrds = {{TypeGift::GOLD, 0, 150, 0},   {TypeGift::HAT, 2, 0, 300},
                           {TypeGift::SKIN, 5, 0, 400},   {TypeGift::MINI_CEW, 0, 50, 0},
                           {TypeGift::OTHER, 0, 60, 70},  {TypeGift::PET, 1, 0, 500}};
    // The last number is the count of total spins that earns the item: the hat comes at 3 spins,
    // the skin at 10.
    data.ListDataReceiveFrees = {{TypeEquipment::Hat, 7, 3}, {TypeEquipment::Skin, 8, 10}};
  }
  DataLuckyWheel data;
};

TEST_F(LuckyWheelStateTest, FreeSpinWaitSurvivesARestartAndEndsAfterThirtyMinutes) {
  LuckyWheelState wheel(data);
  EXPECT_EQ(wheel.FreeSpinRemaining(), 0) << "a fresh install may spin for free";
  wheel.BeginSpin(true);
  Advance(3);  // the wheel turns for three seconds
  EXPECT_EQ(wheel.FreeSpinRemaining(), 1797) << "29 minutes 57 seconds when the wheel stops";
  EXPECT_EQ(Helper::FormatTime(1797 / 60, 1797 % 60, true), "29M 57S");

  Advance(600);
  Restart();
  LuckyWheelState again(data);
  EXPECT_EQ(again.FreeSpinRemaining(), 1197) << "the wait is kept by the store, not by the run";
  Advance(1197 + 60);
  EXPECT_EQ(again.FreeSpinRemaining(), 0) << "31 minutes after the spin the free spin is back";
}

TEST_F(LuckyWheelStateTest, ClockMovedBackRestartsTheWaitInsteadOfPayingOrLocking) {
  LuckyWheelState wheel(data);
  wheel.BeginSpin(true);
  // A plain difference would leave 7200 + 1800 = 9000 seconds to wait. The state starts a full
  // 1800 again.
  Advance(-2 * 3600);
  EXPECT_EQ(wheel.FreeSpinRemaining(), 1800) << "neither free at once nor a wait of two and a half hours";
  Advance(1799);
  EXPECT_EQ(wheel.FreeSpinRemaining(), 1);
  Advance(1);
  EXPECT_EQ(wheel.FreeSpinRemaining(), 0);
}

TEST_F(LuckyWheelStateTest, DailyVideoBudgetRefillsOnANewCalendarDayOnly) {
  LuckyWheelState wheel(data);
  EXPECT_EQ(wheel.RefreshDaily(), 3);
  // Four spins against a budget of three, so the last one tries to push the count below zero.
  for (int i = 0; i < 4; ++i) wheel.BeginSpin(false);
  EXPECT_EQ(wheel.DailyVideoLeft(), 0) << "never below zero";
  Advance(13 * 3600);  // 23:00 the same day
  EXPECT_EQ(wheel.RefreshDaily(), 0);
  Advance(3600);  // midnight
  Restart();
  EXPECT_EQ(LuckyWheelState(data).RefreshDaily(), 3) << "the first opening of a new day refills";

  LuckyWheelState today(data);
  today.BeginSpin(false);
  Advance(-3 * 24 * 3600);  // the clock goes back three days: no refill and no lock for three days
  EXPECT_EQ(today.RefreshDaily(), 2);
  // This date is still two days before the last refill, yet it refills. The refresh above must
  // therefore have taken the earlier date as its new reference.
  Advance(24 * 3600);
  EXPECT_EQ(today.RefreshDaily(), 3);
  // Four video spins before the restart and one after it.
  EXPECT_EQ(today.TotalSpins(), 5) << "every spin counts";
}

TEST_F(LuckyWheelStateTest, PayOutBySlotKind) {
  // Owning hat 2 beforehand makes slot 1 pay its 300 gold instead of the item.
  PlayerDataManager::SetUnlockSkin(TypeEquipment::Hat, 2);
  LuckyWheelState wheel(data);
  struct Case {
    int slot;
    int gold;
    bool item;
  };
  // Slot 2 appears twice on purpose: the first payout unlocks skin 5, so the second finds it owned
  // and pays 400. Slot 99 lies outside the six rows and pays nothing, so the order of the rows
  // matters.
  const Case cases[] = {{0, 150, false}, {1, 300, false}, {2, 0, true}, {2, 400, false},
                        {3, 0, false},   {4, 0, false},   {5, 0, true}, {99, 0, false}};
  for (const Case& c : cases) {
    int before = profile.GetGold();
    LuckyWheelState::Payout p = wheel.PayOut(c.slot, profile);
    EXPECT_EQ(p.gold, c.gold) << "slot " << c.slot;
    EXPECT_EQ(profile.GetGold() - before, c.gold) << "slot " << c.slot;
    EXPECT_EQ(p.item.has_value(), c.item) << "slot " << c.slot;
  }
  EXPECT_TRUE(PlayerDataManager::GetUnlockSkin(TypeEquipment::Skin, 5));
  EXPECT_EQ(PlayerDataManager::GetIdEquipSkin(TypeEquipment::Pet), 1) << "a won item is equipped";
}

TEST_F(LuckyWheelStateTest, MilestonesAreGrantedOnceReached) {
  LuckyWheelState wheel(data);
  wheel.BeginSpin(true);
  wheel.BeginSpin(false);
  EXPECT_TRUE(wheel.GrantMilestones().empty());
  wheel.BeginSpin(false);
  ASSERT_EQ(wheel.GrantMilestones().size(), 1u);
  EXPECT_TRUE(PlayerDataManager::GetUnlockSkin(TypeEquipment::Hat, 7));
  EXPECT_TRUE(wheel.GrantMilestones().empty()) << "a claimed milestone stays claimed";
}

TEST_F(LuckyWheelStateTest, AngleLandsOnTheSlotAndTheBarFillsInTenSpins) {
  for (int slot = 0; slot < 8; ++slot) {
    float a = LuckyWheelState::AngleForSlot(slot);
    EXPECT_FLOAT_EQ(a, 45.0f * slot - 2160.0f);
    // std::fmod keeps the sign of its first argument, so ten turns are added to make the angle
    // positive. Slot 2: 90 - 2160 = -2070, plus 3600 is 1530, and 1530 modulo 360 is 90.
    EXPECT_FLOAT_EQ(std::fmod(a + 3600.0f, 360.0f), 45.0f * slot) << "slot " << slot << " rests at its own angle";
  }
  EXPECT_FLOAT_EQ(LuckyWheelState::BarFill(0), 0.0f);
  EXPECT_FLOAT_EQ(LuckyWheelState::BarFill(5), 0.5f);
  EXPECT_FLOAT_EQ(LuckyWheelState::BarFill(14), 1.0f) << "above ten the bar stays full";
}

TEST_F(LuckyWheelStateTest, DrawnSlotsCoverTheWheel) {
  LuckyWheelState wheel(data);
  std::vector<int> seen(data.ListDataRewrds.size(), 0);
  // With an even draw each of the six slots comes up about 50 times in 300. The at() call throws
  // if BeginSpin returns an index outside the list.
  for (int i = 0; i < 300; ++i) ++seen.at(static_cast<size_t>(wheel.BeginSpin(false)));
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_GT(seen[i], 20) << "slot " << i;
}

}  // namespace
}  // namespace stretchy::test
