#pragma once
// Developer keys for trying the ad path in the window: R asks for a rewarded video through the
// same entry point the screens use; when it pays, the wallet gets `gold` per reward, so the
// payout shows in the top bar.
#include <string>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class AdDeveloperKeys : public eng::MonoBehaviour {
  ENG_REFLECT(AdDeveloperKeys, eng::MonoBehaviour, FIELDS(placement, gold), METHODS(RequestReward));

 public:
  static constexpr const char* kGoldReason = "developer_rewarded_video";

  std::string placement = "video_reward_skip";
  int gold = 100;
  int paid = 0;

  void Update() override;
  void RequestReward();

 private:
  void Pay(int amount);
};
