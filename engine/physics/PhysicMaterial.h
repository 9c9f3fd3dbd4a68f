#pragma once
// Surface response of a collider. Two touching colliders combine their values with the
// stronger of the two combine modes (Average < Minimum < Multiply < Maximum).
#include <algorithm>

#include "engine/serialize/Reflect.h"

namespace eng {

enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };
ENG_ENUM(PhysicMaterialCombine, Average, Minimum, Multiply, Maximum);

struct PhysicMaterial {
  ENG_REFLECT(PhysicMaterial, void, FIELDS(dynamicFriction, staticFriction, bounciness, frictionCombine, bounceCombine));

  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

  static float Combine(float a, float b, PhysicMaterialCombine ma, PhysicMaterialCombine mb) {
    switch (std::max(ma, mb)) {
      case PhysicMaterialCombine::Minimum: return std::min(a, b);
      case PhysicMaterialCombine::Multiply: return a * b;
      case PhysicMaterialCombine::Maximum: return std::max(a, b);
      default: return (a + b) * 0.5f;
    }
  }
};

}  // namespace eng
