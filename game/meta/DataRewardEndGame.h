#pragma once
// The end-of-level reward track: rewards in the order they are earned.
#include <vector>

#include "engine/serialize/Reflect.h"
#include "game/meta/RewardEndGame.h"

class DataRewardEndGame {
  ENG_REFLECT(DataRewardEndGame, void, FIELDS(Datas));

 public:
  static constexpr const char* kPath = "data/DataRewardEndGame.json";
  static DataRewardEndGame* Get();

  std::vector<RewardEndGame> Datas;
};
