#pragma once
// One equipment reward: the item, the steps that earn it, the gold paid instead when it is owned.
#include "engine/serialize/Reflect.h"
#include "game/meta/TypeEquipment.h"

struct RewardEndGame {
  ENG_REFLECT(RewardEndGame, void, FIELDS(Type, Id, NumberWin, NumberCoinReplace));

  TypeEquipment Type = TypeEquipment::Hat;
  int Id = 0;
  int NumberWin = 1;
  int NumberCoinReplace = 0;
};
