#pragma once
// One slot of the lucky wheel: a gift and the gold paid instead of an item already owned.
#include "engine/serialize/Reflect.h"
#include "game/meta/TypeGift.h"

struct DataRewardLuckyWheel {
  ENG_REFLECT(DataRewardLuckyWheel, void, FIELDS(Type, IdType, Amount, NumberCoinReplace));

  TypeGift Type = TypeGift::GOLD;
  int IdType = 0;
  int Amount = 0;
  int NumberCoinReplace = 0;
};
