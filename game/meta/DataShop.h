#pragma once
// One shop entry: which item, how it unlocks (TypeUnlockSkin flags) and what that costs.
#include "engine/serialize/Reflect.h"

struct DataShop {
  ENG_REFLECT(DataShop, void, FIELDS(idSkin, typeUnlock, numberVideoUnlock, numberCoinUnlock, levelUnlock));

  int idSkin = 0;
  int typeUnlock = 0;
  int numberVideoUnlock = 0;
  int numberCoinUnlock = 0;
  int levelUnlock = 0;
};
