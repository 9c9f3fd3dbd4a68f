/*
 * Decides when the lobby gift is due and what it pays, working from one stored time stamp.
 * IsShowGift compares the stamp with the clock; Claim restamps it, draws a prize and credits it to
 * the player. The ids to draw from come through a provider set by other code, and until it is set
 * a claim pays gold.
 */
#include "game/meta/GiftBox.h"

#include <chrono>

#include "engine/math/Random.h"
#include "engine/runtime/Debug.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/Profile.h"
#include "game/util/Helper.h"

namespace {

// A function-local static is built on first use, so a provider can be set even during static
// initialization.
GiftBox::CandidateProvider& Provider() {
  static GiftBox::CandidateProvider provider;
  return provider;
}

// Seconds since the stored gift time; nullopt when none is stored or it cannot be read.
std::optional<long long> SecondsSinceGift() {
  std::string text = PlayerDataManager::GetTimeLoginOpenGift();
  if (text.empty()) return std::nullopt;
  auto then = Helper::ParseDateTime(text);
  if (!then) {
    eng::Debug::LogWarning("GIFT: unreadable stored gift time \"" + text + "\"; the gift waits from now");
    // Storing a readable stamp keeps the next call from ending up here again.
    PlayerDataManager::SetTimeLoginOpenGift(Helper::NowText());
    return 0;
  }
  return std::chrono::duration_cast<std::chrono::seconds>(Helper::Now() - *then).count();
}

}  // namespace

void GiftBox::SetCandidateProvider(CandidateProvider provider) { Provider() = std::move(provider); }

std::vector<int> GiftBox::Candidates(TypeEquipment kind) {
  return Provider() ? Provider()(kind) : std::vector<int>{};
}

bool GiftBox::IsShowGift() {
  std::optional<long long> since = SecondsSinceGift();
  if (!since) {
    // Nothing is stamped here, so the offer stands until Claim stamps it; the flag makes that
    // claim an item turn.
    isFistOpen = true;
    return true;
  }
  if (*since < 0) {  // stamped in the future (the clock went back): wait from now, never pay early
    PlayerDataManager::SetTimeLoginOpenGift(Helper::NowText());
    return false;
  }
  if (*since < kWaitSeconds) return false;
  // Stamped when offered, so a gift left unclaimed also waits the full time.
  PlayerDataManager::SetTimeLoginOpenGift(Helper::NowText());
  return true;
}

int GiftBox::SecondsUntilNext() {
  std::optional<long long> since = SecondsSinceGift();
  if (!since) return 0;
  if (*since < 0) return kWaitSeconds;
  // 450 s after the stamp this gives 150.
  return *since >= kWaitSeconds ? 0 : static_cast<int>(kWaitSeconds - *since);
}

int GiftBox::DrawFrom(TypeEquipment kind) {
  std::vector<int> ids = Candidates(kind);
  return ids.empty() ? -1 : ids[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(ids.size())))];
}

GiftBox::Prize GiftBox::Claim(Profile& profile) {
  PlayerDataManager::SetTimeLoginOpenGift(Helper::NowText());
  int skin = DrawFrom(TypeEquipment::Skin);
  int hat = DrawFrom(TypeEquipment::Hat);
  // Rolls of 80 to 99 are item turns, 20 values in 100. A skin is preferred, then a hat; with
  // neither left, the turn pays gold.
  bool itemTurn = isFistOpen || eng::Random::Range(0, 100) >= 80;
  isFistOpen = false;
  Prize prize;
  if (itemTurn && skin >= 0) {
    prize.item = TypeEquipment::Skin;
    prize.id = skin;
  } else if (itemTurn && hat >= 0) {
    prize.item = TypeEquipment::Hat;
    prize.id = hat;
  }
  if (prize.item) {
    PlayerDataManager::SetUnlockSkin(*prize.item, prize.id);
  } else {
    prize.gold = eng::Random::Range(200, 1000);
    profile.AddGold(prize.gold, kGoldReason);
  }
  return prize;
}
