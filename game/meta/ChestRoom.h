#pragma once
// One opening of the key-for-chest room: each chest costs a key and pays 100 to 249 gold; after a
// video for three more keys the next chest holds the prize (or its replacement gold when owned).
// The popup draws what this decides.
#include "game/meta/TypeEquipment.h"

class Profile;

struct ChestPrize {
  TypeEquipment Type = TypeEquipment::Hat;
  int Id = 0;
  int NumberCoinReplace = 0;
};

class ChestRoom {
 public:
  static constexpr int kKeysPerVideo = 3;
  static constexpr const char* kReason = "video_reward_chest_key";

  struct Opened {
    bool ok = false;      // false: no key, nothing happened
    bool prize = false;   // this chest held the prize
    bool owned = false;   // the prize was owned, so it paid gold
    int gold = 0;
  };

  void Init(const ChestPrize& prize);
  Opened OpenChest(Profile& profile);
  void VideoWatched(Profile& profile);
  // The close button: keys left are lost.
  void CloseLosingKeys(Profile& profile);

  int KeySlotsShown() const;
  bool ShowVideoButton() const;
  bool ShowDoneButton() const { return NumberWatchVideo > 1; }

  const ChestPrize& reward() const { return reward_; }
  int NumberWatchVideo = 0;
  bool IsOpenPrize = false;

 private:
  ChestPrize reward_;
};
