#pragma once
#include <cstdint>

namespace eng {

// How a rotation tween with an Euler target turns.
enum class RotateMode : uint8_t {
  Fast,           // the shortest way on each axis: never more than 180 degrees per axis
  FastBeyond360,  // exactly the Euler difference: a target of 720 turns twice
  WorldAxisAdd,   // the target is added about the world axes
  LocalAxisAdd,   // the target is added about the object's own axes
};

}  // namespace eng
