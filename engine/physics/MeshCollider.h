#pragma once
// A collider from triangles. Convex: the hull of the vertices, usable on moving bodies.
// Concave: the triangles themselves, for static geometry and kinematic bodies only; on a
// moving body it is refused and its hull is used instead.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"

namespace eng {

class MeshCollider : public Collider {
  ENG_REFLECT(MeshCollider, eng::Collider, FIELDS(meshName_, convex_));

 public:
  using Resolver = std::function<std::shared_ptr<const CollisionMesh>(std::string_view name)>;

  const std::shared_ptr<const CollisionMesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);
  bool convex() const { return convex_; }
  void SetConvex(bool convex);

  // Scene files name meshes ("cube", an asset path); the renderer installs the lookup.
  const std::string& meshName() const { return meshName_; }
  void SetMeshName(std::string_view name);
  static void SetMeshResolver(Resolver resolver);

  void Awake() override;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
  Vector3 localCenter() const override { return Vector3::zero(); }
  float Volume(const Vector3& scale) const override;
  bool SupportsDynamic() const override { return convex_; }
  bool ShapeReusable() const override { return false; }

 private:
  std::unique_ptr<btCollisionShape> CreateHull(const Vector3& scale) const;
  std::shared_ptr<const CollisionMesh> mesh_;
  std::string meshName_;
  bool convex_ = false;
};

}  // namespace eng
