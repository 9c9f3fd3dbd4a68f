#pragma once
// The copy of a pour's template: at a world point, upright, under the level's pool. A template
// kept inactive in the scene gives active copies.
#include "engine/math/Vector3.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace pour_spawn {

// Null, with a warning naming `owner`, when the template is missing.
eng::GameObject* Copy(eng::GameObject* prefab, const eng::Vector3& at, eng::Transform* pool,
                      const eng::GameObject& owner);

}  // namespace pour_spawn
