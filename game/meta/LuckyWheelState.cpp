/*
 * Applies the wheel's rules to counters kept in the player's stored data; the object itself holds
 * only a reference to the authored table, which must outlive it. A spin runs in order: BeginSpin
 * records it and returns a slot, PayOut turns that slot into gold or an item, and GrantMilestones
 * compares the new total with the milestones. AngleForSlot and BarFill only convert numbers for
 * display.
 */
#include "game/meta/LuckyWheelState.h"

#include <algorithm>
#include <chrono>

#include "engine/runtime/Debug.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/Profile.h"
#include "engine/store/PlayerPrefs.h"
#include "game/util/Helper.h"

namespace {

int SecondsSince(const Helper::TimePoint& then) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(Helper::Now() - then).count());
}

}  // namespace

int LuckyWheelState::FreeSpinRemaining() const {
  // The stored flag wins over the clock: while it is set, the time stamp is not even read.
  if (PlayerDataManager::GetFreeSpin()) return 0;
  auto last = Helper::ParseDateTime(PlayerDataManager::GetTimeLoginSpinFreeWheel());
  if (!last) {
    eng::Debug::LogWarning("WHEEL: unreadable free-spin time; the free spin is offered again");
    return 0;
  }
  int elapsed = SecondsSince(*last);
  if (elapsed < 0) {  // the clock went back: the wait restarts from now rather than from the future
    PlayerDataManager::SetTimeLoginSpinFreeWheel(Helper::NowText());
    elapsed = 0;
  }
  // 600 s into the wait this gives 1200; after 2000 s the difference is -200 and is clamped to 0.
  return std::max(0, kFreeSpinWaitSeconds - elapsed);
}

int LuckyWheelState::RefreshDaily() const {
  std::string stamp = PlayerDataManager::GetTimeLoginSpinVideo();
  if (Helper::CheckNewDay(stamp, false)) {
    // The budget is set, not added to, so spins left from the day before do not carry over.
    PlayerDataManager::SetNumberWatchDailyVideo(data_.NumberSpinDaily);
    PlayerDataManager::SetTimeLoginSpinVideo(Helper::NowText());
  } else if (auto t = Helper::ParseDateTime(stamp); t && *t > Helper::Now()) {
    // A refill stamped in the future would hold the budget back for the gap; no refill now.
    PlayerDataManager::SetTimeLoginSpinVideo(Helper::NowText());
  }
  return DailyVideoLeft();
}

int LuckyWheelState::DailyVideoLeft() const {
  // With no stored count yet, the full daily number is the default.
  return eng::PlayerPrefs::GetInt(Helper::KeyNumberWatchDailyVideo, data_.NumberSpinDaily);
}

int LuckyWheelState::TotalSpins() const { return PlayerDataManager::GetNumberWatchVideoSpin(); }

// Does not check whether the spin is allowed; the caller must do that first. Both kinds of spin
// count towards the milestones.
int LuckyWheelState::BeginSpin(bool isFree) const {
  if (isFree) {
    PlayerDataManager::SetFreeSpin(false);
    PlayerDataManager::SetTimeLoginSpinFreeWheel(Helper::NowText());
  } else {
    // Clamped so that the stored budget cannot go below zero.
    PlayerDataManager::SetNumberWatchDailyVideo(std::max(0, DailyVideoLeft() - 1));
  }
  PlayerDataManager::SetNumberWatchVideoSpin(TotalSpins() + 1);
  return data_.GetIdLuckyWheel();
}

LuckyWheelState::Payout LuckyWheelState::PayOut(int slot, Profile& profile) const {
  Payout out;
  // A slot outside the table pays nothing and returns an empty Payout.
  if (slot < 0 || slot >= static_cast<int>(data_.ListDataRewrds.size())) return out;
  const DataRewardLuckyWheel& s = data_.ListDataRewrds[static_cast<size_t>(slot)];
  if (s.Type == TypeGift::GOLD) {
    out.gold = s.Amount;
  } else if (auto kind = TypeGiftEquipment(s.Type)) {
    // Ownership has to be read before the unlock below, or a new item would count as a duplicate
    // and pay gold.
    if (PlayerDataManager::GetUnlockSkin(*kind, s.IdType)) {
      out.gold = s.NumberCoinReplace;
    } else {
      PlayerDataManager::SetUnlockSkin(*kind, s.IdType);
      out.item = kind;
      out.id = s.IdType;
    }
  }
  if (out.gold != 0) profile.AddGold(out.gold, kGoldReason);
  return out;
}

std::vector<LuckyWheelMilestone> LuckyWheelState::GrantMilestones() const {
  std::vector<LuckyWheelMilestone> granted;
  int spins = TotalSpins();
  for (const LuckyWheelMilestone& m : data_.ListDataReceiveFrees) {
    // Ownership doubles as the record of a grant, so calling again does not grant twice, and an
    // item already won elsewhere is skipped.
    if (PlayerDataManager::GetUnlockSkin(m.Type, m.Id) || spins < m.NumberWin) continue;
    PlayerDataManager::SetUnlockSkin(m.Type, m.Id);
    granted.push_back(m);
  }
  return granted;
}

float LuckyWheelState::AngleForSlot(int slot) {
  // Slot 3 gives -5 * 45 - 1800 = -2025, which is 135 degrees after whole turns, or 45 * 3. Slot 0
  // gives -2160, exactly six turns.
  return -static_cast<float>(NUMBER_PIECE_OF_WHEEL - slot) * 45.0f - 360.0f * NUMBER_ROTATE_AROUND;
}

float LuckyWheelState::BarFill(int totalSpins) {
  // 4 spins fill 0.4 of the bar; 25 would give 2.5 and are capped at 1.
  return std::min(static_cast<float>(totalSpins) / kSpinsToFillBar, 1.0f);
}
