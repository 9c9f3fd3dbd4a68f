#pragma once
// normalActive as older levels name it.
#include "game/control/firstgen/normalActive.h"

class normalActiveOld : public normalActive {
  ENG_REFLECT(normalActiveOld, normalActive);
};
