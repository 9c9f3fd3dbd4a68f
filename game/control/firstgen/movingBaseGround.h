#pragma once
// Marks a moving base in a level; it has no behaviour.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class movingBaseGround : public eng::MonoBehaviour {
  ENG_REFLECT(movingBaseGround, eng::MonoBehaviour);
};
