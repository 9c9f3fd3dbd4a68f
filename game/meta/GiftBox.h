#pragma once
// The lobby's timed gift box: offered once 600 s have passed since the last offer or claim, paid
// after a rewarded video. The first gift ever prefers an item; later ones pay an item one time in
// five, else 200 to 999 gold. Items come from the shop's table through CandidateProvider: unowned
// entries that are not spin-only. Time comes from Helper::Now (tests set it).
#include <functional>
#include <optional>
#include <vector>

#include "game/meta/TypeEquipment.h"

class Profile;

class GiftBox {
 public:
  static constexpr int kWaitSeconds = 600;
  static constexpr const char* kGoldReason = "gift_box";

  struct Prize {
    std::optional<TypeEquipment> item;
    int id = -1;
    int gold = 0;
  };
  // Ids the shop offers of one kind that the player does not own and can get without a spin.
  using CandidateProvider = std::function<std::vector<int>(TypeEquipment)>;
  static void SetCandidateProvider(CandidateProvider provider);
  static std::vector<int> Candidates(TypeEquipment kind);

  // Whether this showing of the lobby offers the gift; restamps the offer time when it does.
  bool IsShowGift();
  // Seconds until the gift returns; 0 when it is offered or never taken.
  static int SecondsUntilNext();
  // Pays the gift (after the video, whatever its outcome) and restamps the time.
  Prize Claim(Profile& profile);

  bool isFistOpen = false;

 private:
  static int DrawFrom(TypeEquipment kind);
};
