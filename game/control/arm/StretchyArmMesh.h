#pragma once
// The look of the stretchy arm: a round, smooth tube through the given points (the physical
// arm's shoulder, elbow and wrist), rebuilt whenever they move and drawn by the MeshRenderer on
// the same object with its materials. The tube carries UVs (around, along) so a skin texture
// set on that renderer wraps it.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class StretchyArmMesh : public eng::MonoBehaviour {
  ENG_REFLECT(StretchyArmMesh, eng::MonoBehaviour, FIELDS(points, radius, tipRadius, sides, samplesPerSpan));

 public:
  std::vector<eng::Ref<eng::Transform>> points;  // along the arm, shoulder first
  float radius = 0.15f;                          // at the first point
  float tipRadius = 0.13f;                       // at the last point
  int sides = 14;
  int samplesPerSpan = 10;

  void Start() override;
  void LateUpdate() override;
  // Rebuilds the tube now (also when nothing moved).
  void Rebuild();
  const std::shared_ptr<eng::Mesh>& mesh() const { return mesh_; }

 private:
  // The smooth centre line through the points, into path_.
  void BuildPath();
  void BuildTube();
  bool Moved();
  std::shared_ptr<eng::Mesh> mesh_;
  std::vector<eng::Vector3> last_;
  // Scratch kept between rebuilds: the arm rebuilds every frame it moves, without allocating.
  std::vector<eng::Vector3> knots_, path_, verts_, normals_;
  std::vector<eng::Vector2> uv_;
  std::vector<int> tris_;
  bool warned_ = false;
};
