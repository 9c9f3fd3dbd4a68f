#pragma once
// Shared guard for shape dimensions: Bullet misbehaves with zero or non-finite sizes.
#include <cmath>
#include <string>
#include <string_view>

#include "engine/runtime/Debug.h"

namespace eng::shape {

constexpr float kMinExtent = 1e-4f;

// The dimension itself, or kMinExtent after logging when it is zero, negative or not finite.
inline float Usable(float value, std::string_view what, std::string_view owner) {
  if (std::isfinite(value) && value >= kMinExtent) return value;
  Debug::LogError("PHYSICS: " + std::string(what) + " of '" + std::string(owner) + "' is " + std::to_string(value) +
                  " after scaling; clamped to " + std::to_string(kMinExtent));
  return kMinExtent;
}

}  // namespace eng::shape
