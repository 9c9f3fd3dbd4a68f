#pragma once
// Kept so level files that place it still load; it reacts to nothing.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class KineOffOnParticle : public eng::MonoBehaviour {
  ENG_REFLECT(KineOffOnParticle, eng::MonoBehaviour);
};
