#pragma once
// Digs into a surface: each tap (primary pointer pressed) lowers by one local unit every vertex
// closer than radius to the digging tool. The tool's local position is read as a point in the
// mesh's own space, so a level places the tool in the mesh's frame (a sibling of the same pose).
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/MeshFilter.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"

namespace eng {
class Mesh;
}

class DigHoleInMesh : public eng::MonoBehaviour {
  ENG_REFLECT(DigHoleInMesh, eng::MonoBehaviour, FIELDS(meshFilter, tranf, meshTransf, pos, radius));

 public:
  void Start() override;
  void Update() override;
  // One dig at `point` (mesh space); returns how many vertices went down.
  int Dig(const eng::Vector3& point);

  eng::Ref<eng::MeshFilter> meshFilter;
  eng::Ref<eng::Transform> tranf;
  eng::Ref<eng::Transform> meshTransf;  // kept for level files
  float radius = 1.0f;

 private:
  std::shared_ptr<eng::Mesh> planeMesh;
  eng::Vector3 pos;
  std::vector<eng::Vector3> verts;
  std::vector<int> tamgiac;
};
