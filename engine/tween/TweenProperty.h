#pragma once
#include <cstdint>

namespace eng {

// What a tween writes to. Transform properties are written directly (no getter or setter
// functions), everything else goes through the getter and setter given to DOTween::To.
enum class TweenProperty : uint8_t {
  Custom,
  Position, PositionX, PositionY, PositionZ,
  LocalPosition, LocalPositionX, LocalPositionY, LocalPositionZ,
  Rotation, LocalRotation,
  LocalScale, LocalScaleX, LocalScaleY, LocalScaleZ,
};

}  // namespace eng
