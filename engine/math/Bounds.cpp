#include "engine/math/Bounds.h"

#include <utility>

namespace eng {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slab test: the ray is inside the box for t in [tNear, tFar] on every axis at once.
  Vector3 lo = min(), hi = max();
  float tNear = -Mathf::Infinity, tFar = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    float o = ray.origin[axis], d = ray.direction[axis];
    if (d == 0.0f) {
      if (o < lo[axis] || o > hi[axis]) {
        distance = 0.0f;
        return false;
      }
      continue;
    }
    float t0 = (lo[axis] - o) / d, t1 = (hi[axis] - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    tNear = Mathf::Max(tNear, t0);
    tFar = Mathf::Min(tFar, t1);
  }
  if (tNear > tFar || tFar < 0.0f) {
    distance = 0.0f;
    return false;
  }
  distance = Mathf::Max(tNear, 0.0f);
  return true;
}

}  // namespace eng
