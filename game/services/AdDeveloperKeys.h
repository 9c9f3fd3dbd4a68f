#pragma once
// Developer keys for trying the ad path in the window: R asks for a rewarded video through the
// same entry point the screens use and logs the payout when it comes.
#include <string>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class AdDeveloperKeys : public eng::MonoBehaviour {
  ENG_REFLECT(AdDeveloperKeys, eng::MonoBehaviour, FIELDS(placement), METHODS(RequestReward));

 public:
  std::string placement = "video_reward_skip";
  int paid = 0;

  void Update() override;
  void RequestReward();
};
