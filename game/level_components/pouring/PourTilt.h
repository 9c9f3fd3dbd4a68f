#pragma once
// The tilt of a held container: the z of its world Euler angles, in [0, 360). A container pours
// while the tilt lies strictly between the threshold and the threshold plus half a turn.
#include <cmath>

#include "engine/runtime/Transform.h"

namespace pour_tilt {

// Read to a thousandth of a degree: the rotation's round trip leaves a few millionths, which
// would tip a container set exactly at a threshold to one side of it.
inline float Of(const eng::Transform& t) {
  float z = std::round(t.eulerAngles().z * 1000.0f) / 1000.0f;
  return z >= 360.0f ? z - 360.0f : z;
}

inline bool IsPouring(int threshold, float tilt) {
  return static_cast<float>(threshold) < tilt && tilt < static_cast<float>(threshold + 180);
}

// Near upright: within `reload` degrees either side of 0.
inline bool IsNearUpright(int reload, float tilt) {
  return tilt < static_cast<float>(reload) || tilt > static_cast<float>(360 - reload);
}

}  // namespace pour_tilt
