#pragma once

namespace eng {

// Continuous modes sweep fast bodies so they do not pass through thin walls in one step.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

}  // namespace eng
