#pragma once
// Triangle data for a MeshCollider: vertices in the object's local space and three indices per
// triangle. Shared between colliders; never changed once handed over.
#include <vector>

#include "engine/math/Vector3.h"

namespace eng {

struct CollisionMesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
};

}  // namespace eng
