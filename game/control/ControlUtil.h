#pragma once
// Small helpers the arm and joint components share.
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/math/Vector3.h"
#include "engine/runtime/Component.h"
#include "game/control/arm/Axis.h"

namespace control_util {

// The index (0, 1, 2) of the axis in a vector, or -1 for a value outside the enumeration.
inline int AxisIndex(Axis axis) {
  const int i = static_cast<int>(axis);
  return i >= 0 && i <= 2 ? i : -1;
}

// The unsigned angle (degrees, 0 to 180) at vertex o between o->x and o->y.
inline float VertexAngle(const eng::Vector3& x, const eng::Vector3& o, const eng::Vector3& y) {
  return eng::Vector3::Angle(x - o, y - o);
}

// A number for the diagnostic log, with two decimals.
std::string Fixed(double value);

// Scene wiring check: true when every named reference is set. Otherwise logs one error naming
// the missing fields (once per component, through `warned`) and returns false, so the component
// stays still instead of reaching through an empty reference.
bool Wired(const eng::Component* self, const char* typeName, bool& warned,
           std::initializer_list<std::pair<const char*, bool>> refs);

}  // namespace control_util
