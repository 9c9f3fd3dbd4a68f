#pragma once
// The lucky wheel's rules on the stored counters: the free spin and its 30-minute wait, the daily
// video budget, the spin count and its milestones, the slot drawn and what it pays. Time comes
// from Helper::Now, so tests set the clock; a clock moved backwards restarts a wait from now
// instead of paying early or locking for the gap.
#include <optional>
#include <vector>

#include "game/meta/DataLuckyWheel.h"

class Profile;

class LuckyWheelState {
 public:
  static constexpr int kFreeSpinWaitSeconds = 1800;
  static constexpr int NUMBER_ROTATE_AROUND = 5;
  static constexpr int NUMBER_PIECE_OF_WHEEL = 8;
  static constexpr float TIME_ROTATE = 3.0f;
  static constexpr int kSpinsToFillBar = 10;
  static constexpr const char* kGoldReason = "lucky_wheel";

  struct Payout {
    int gold = 0;                         // gold paid (a gold slot or an owned item's replacement)
    std::optional<TypeEquipment> item;    // an item granted
    int id = -1;
  };

  explicit LuckyWheelState(const DataLuckyWheel& data) : data_(data) {}

  // Seconds left of the free-spin wait: 0 when the free spin may be taken.
  int FreeSpinRemaining() const;
  // Refills the video budget on the first call of a new calendar day; the spins left.
  int RefreshDaily() const;
  int DailyVideoLeft() const;
  int TotalSpins() const;

  // Records a spin (free: starts the wait; video: spends one of today's spins) and draws its slot.
  int BeginSpin(bool isFree) const;
  Payout PayOut(int slot, Profile& profile) const;
  // Grants every milestone reached and not owned; the ones granted now.
  std::vector<LuckyWheelMilestone> GrantMilestones() const;

  // The wheel's target z rotation for a slot: five extra turns, slot i at 45 * i degrees.
  static float AngleForSlot(int slot);
  // The milestone bar's fill for a spin count: a tenth per spin, full from ten.
  static float BarFill(int totalSpins);

 private:
  const DataLuckyWheel& data_;
};
