#pragma once
// One live particle, in the system's simulation space (local or world).
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace eng {

struct Particle {
  Vector3 position;
  Vector3 velocity;
  float remainingLifetime = 0.0f;
  float startLifetime = 0.0f;
  float size = 1.0f;
  Color color = Color::white();
};

}  // namespace eng
