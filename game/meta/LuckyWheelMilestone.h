#pragma once
// A spin-count milestone of the lucky wheel: the item granted once the total spins reach NumberWin.
// Same fields as the end-of-level reward entry so one table format serves both.
#include "engine/serialize/EnumInfo.h"
#include "engine/serialize/Reflect.h"
#include "game/meta/TypeEquipment.h"

struct LuckyWheelMilestone {
  ENG_REFLECT(LuckyWheelMilestone, void, FIELDS(Type, Id, NumberWin));

  TypeEquipment Type = TypeEquipment::Hat;
  int Id = 0;
  int NumberWin = 0;
};
