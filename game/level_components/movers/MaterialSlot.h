#pragma once
// The material animators' way to their own copy of one material slot of the object's renderer.
#include <memory>

#include "engine/runtime/GameObject.h"

namespace eng {
class Material;
}

// Null, after a warning naming the object and the slot, when there is no renderer or no such slot.
std::shared_ptr<eng::Material> OwnMaterialSlot(eng::GameObject& go, int slot, const char* who);
