#pragma once
#include <cstdint>

namespace eng {

// How a path tween joins its waypoints. Only straight segments are built.
enum class PathType : uint8_t { Linear };

}  // namespace eng
