#pragma once
// Pushes a surface down under a tool: each tap (primary pointer pressed) lowers the first vertex,
// in index order, whose squared distance to the tool is below radiusOfDeformation by
// powerOfDeformation, and hands the mesh collider the new shape.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"

namespace eng {
class Mesh;
}

class MeshDeformTest : public eng::MonoBehaviour {
  ENG_REFLECT(MeshDeformTest, eng::MonoBehaviour,
              FIELDS(tranf, radiusOfDeformation, powerOfDeformation, cylinderPrefab, meshFilter, col));

 public:
  void Awake() override;
  void Update() override;
  // Returns whether a vertex moved.
  bool deformThePlane(const eng::Vector3& positionToDeform);

  eng::Ref<eng::Transform> tranf;
  float radiusOfDeformation = 0.5f;  // against squared distances
  float powerOfDeformation = 0.1f;
  eng::Ref<eng::GameObject> cylinderPrefab;  // kept for level files

 private:
  eng::Ref<eng::MeshFilter> meshFilter;
  std::shared_ptr<eng::Mesh> mesh;
  eng::Ref<eng::MeshCollider> col;
  std::vector<eng::Vector3> verts;
};
