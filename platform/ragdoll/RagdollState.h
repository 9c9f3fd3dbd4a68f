#pragma once
#include <cstdint>

#include "engine/serialize/Reflect.h"

namespace plat {

// Alive: the pose belongs to whoever animates the character. Dead: limp under physics.
// Frozen: the pose of the moment is held still.
enum class RagdollState : int32_t { Alive = 0, Dead = 1, Frozen = 2 };
ENG_ENUM(RagdollState, Alive, Dead, Frozen);

}  // namespace plat
