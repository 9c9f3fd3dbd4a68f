/*
 * Decides what each chest pays and books the keys, gold and unlocks. After Init, OpenChest pays
 * random gold until a video has been watched, then the prize once, then random gold again.
 */
#include "game/meta/ChestRoom.h"

#include <algorithm>

#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/Profile.h"
#include "game/util/Helper.h"

void ChestRoom::Init(const ChestPrize& prize) {
  reward_ = prize;
  NumberWatchVideo = 0;
  IsOpenPrize = false;
}

ChestRoom::Opened ChestRoom::OpenChest(Profile& profile) {
  Opened out;
  // Checked before anything changes, so a refused call has no effect; the key is taken at the end.
  if (profile.GetKey() <= 0) return out;
  out.ok = true;
  if (NumberWatchVideo == 0 || IsOpenPrize) {
    out.gold = Helper::GetRandomGoldReward();
  } else {
    IsOpenPrize = true;
    out.prize = true;
    out.owned = PlayerDataManager::GetUnlockSkin(reward_.Type, reward_.Id);
    // An owned prize pays NumberCoinReplace; a new one leaves gold at 0, so AddGold is skipped.
    if (out.owned)
      out.gold = reward_.NumberCoinReplace;
    else
      PlayerDataManager::SetUnlockSkin(reward_.Type, reward_.Id);
    PlayerDataManager::SetCurrentIndexRewardEndGame(PlayerDataManager::GetCurrentIndexRewardEndGame() + 1);
  }
  if (out.gold != 0) profile.AddGold(out.gold, kReason);
  profile.AddKey(-1, kReason);
  return out;
}

void ChestRoom::VideoWatched(Profile& profile) {
  profile.AddKey(kKeysPerVideo, kReason);
  ++NumberWatchVideo;
}

void ChestRoom::CloseLosingKeys(Profile& profile) { profile.AddKey(-profile.GetKey(), kReason); }

int ChestRoom::KeySlotsShown() const { return std::max(0, PlayerDataManager::GetKey()); }

// With no keys left the button shows after 0 or 1 videos; from 2 on ShowDoneButton is true and
// hides it.
bool ChestRoom::ShowVideoButton() const { return PlayerDataManager::GetKey() <= 0 && !ShowDoneButton(); }
