/*
 * Turns two points into one planar angle and logs the raw value on each call; z plays no part.
 */
#include "game/control/firstgen/normalActive.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/runtime/Debug.h"
#include "game/control/ControlUtil.h"
#include "game/control/firstgen/normalActiveOld.h"

float normalActive::ArcTan(const eng::Vector3& a, const eng::Vector3& b) {
  const double d =
      std::atan2(static_cast<double>(a.y - b.y), static_cast<double>(a.x - b.x)) * 180.0 / std::numbers::pi;
  eng::Debug::Log("CONTROL: ArcTan " + control_util::Fixed(d));
  // Turns the direction round by half a circle and keeps it within -180 to 180: b straight above a
  // has d = -90 and gives 90. Coincident points give 180.
  return static_cast<float>(d > 0.0 ? d - 180.0 : d + 180.0);
}

ENG_REGISTER(normalActive);
ENG_REGISTER(normalActiveOld);
