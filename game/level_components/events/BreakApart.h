#pragma once
// Swaps a whole object for its fracture pieces: the whole loses its first collider and stops
// moving (its body turns kinematic); each piece gets its collider back and falls under physics.
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

void BreakApart(eng::GameObject& whole, const std::vector<eng::Ref<eng::GameObject>>& fractures);
