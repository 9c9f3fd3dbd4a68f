#pragma once
// The lucky wheel's authored table: the daily video budget, the slots in slot order (at most
// eight) and the spin-count milestones.
#include <vector>

#include "engine/serialize/Reflect.h"
#include "game/meta/DataRewardLuckyWheel.h"
#include "game/meta/LuckyWheelMilestone.h"

struct DataLuckyWheel {
  ENG_REFLECT(DataLuckyWheel, void, FIELDS(NumberSpinDaily, ListDataRewrds, ListDataReceiveFrees));

  static constexpr int kMaxSlots = 8;

  int NumberSpinDaily = 3;
  std::vector<DataRewardLuckyWheel> ListDataRewrds;
  std::vector<LuckyWheelMilestone> ListDataReceiveFrees;

  // A uniformly drawn slot index in [0, slots); 0 for an empty table.
  int GetIdLuckyWheel() const;
};
