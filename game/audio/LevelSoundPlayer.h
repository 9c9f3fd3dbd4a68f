#pragma once
// A marker that level scenes carry; it does nothing.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class LevelSoundPlayer : public eng::MonoBehaviour {
  ENG_REFLECT(LevelSoundPlayer, eng::MonoBehaviour);
};
