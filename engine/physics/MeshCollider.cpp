/*
 * Turns a shared collision mesh into a Bullet shape, either the convex hull of its vertices or its
 * triangles. The mesh is set directly or found by name through one resolver that all the colliders
 * share. Setters that change the geometry report it through GeometryChanged, and CreateShape then
 * picks hull or triangles from the convex flag and the attached body. Scale is multiplied into
 * each vertex, so the finished shape holds scaled points.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace eng {
namespace {

// A function-local static is constructed on first use, so a resolver can be installed at startup
// whatever the initialization order.
MeshCollider::Resolver& TheResolver() {
  static MeshCollider::Resolver resolver;
  return resolver;
}

// Concave shape that keeps its triangles alive as long as Bullet may read them.
class OwnedTriangleShape : public btBvhTriangleMeshShape {
 public:
  // The base is initialized before mesh_, so it reads the pointer before ownership moves into the
  // member.
  explicit OwnedTriangleShape(std::unique_ptr<btTriangleMesh> mesh)
      : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {}

 private:
  std::unique_ptr<btTriangleMesh> mesh_;
};

constexpr float kHullMargin = 0.01f;

}  // namespace

void MeshCollider::SetMeshResolver(Resolver resolver) { TheResolver() = std::move(resolver); }

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
  mesh_ = std::move(mesh);
  GeometryChanged();
}

void MeshCollider::SetConvex(bool convex) {
  if (convex_ == convex) return;
  convex_ = convex;
  GeometryChanged();
}

// With no resolver installed yet, the name is still stored so that Awake can look it up.
void MeshCollider::SetMeshName(std::string_view name) {
  meshName_ = name;
  if (!TheResolver()) return;
  if (auto mesh = TheResolver()(name)) {
    SetSharedMesh(std::move(mesh));
  } else {
    Debug::LogError("PHYSICS: mesh '" + meshName_ + "' of MeshCollider on '" + gameObject()->name() +
                    "' is unknown; the collider has no shape");
  }
}

// A mesh that is already set wins over the name.
void MeshCollider::Awake() {
  // Scene files set the name only; look it up once the object exists.
  if (!mesh_ && !meshName_.empty() && TheResolver()) mesh_ = TheResolver()(meshName_);
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateHull(const Vector3& scale) const {
  auto hull = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounds update; one recalculation after the loop covers all points.
  for (const Vector3& v : mesh_->vertices) hull->addPoint(bt::ToBt(Vector3::Scale(v, scale)), false);
  hull->recalcLocalAabb();
  hull->optimizeConvexHull();
  hull->setMargin(kHullMargin);
  return hull;
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) {
  if (!mesh_ || mesh_->vertices.empty()) {
    Debug::LogError("PHYSICS: MeshCollider on '" + gameObject()->name() + "' has no mesh; it is left out of the world");
    return nullptr;
  }
  Rigidbody* body = attachedRigidbody();
  // A kinematic body does not count as moving here, so it can keep its concave triangles.
  bool moving = body && !body->isKinematic();
  if (convex_ || moving) {
    if (!convex_ && !warnedDynamic_) {
      Debug::LogWarning("PHYSICS: concave MeshCollider on '" + gameObject()->name() +
                        "' cannot move with a dynamic Rigidbody; its convex hull is used instead");
      warnedDynamic_ = true;
    }
    return CreateHull(scale);
  }
  const auto& tri = mesh_->triangles;
  const int count = static_cast<int>(mesh_->vertices.size());
  auto mesh = std::make_unique<btTriangleMesh>();
  // Three indices make a triangle and leftovers are ignored: 7 indices give triangles at 0 and 3,
  // and the loop ends at 6.
  for (size_t i = 0; i + 2 < tri.size(); i += 3) {
    // Checked before the vertex lookups below, which have no bounds check of their own. With 8
    // vertices the valid indices are 0 to 7.
    if (tri[i] < 0 || tri[i] >= count || tri[i + 1] < 0 || tri[i + 1] >= count || tri[i + 2] < 0 || tri[i + 2] >= count) {
      Debug::LogError("PHYSICS: MeshCollider on '" + gameObject()->name() + "' has a triangle index outside its " +
                      std::to_string(count) + " vertices; that triangle is skipped");
      continue;
    }
    mesh->addTriangle(bt::ToBt(Vector3::Scale(mesh_->vertices[tri[i]], scale)),
                      bt::ToBt(Vector3::Scale(mesh_->vertices[tri[i + 1]], scale)),
                      bt::ToBt(Vector3::Scale(mesh_->vertices[tri[i + 2]], scale)), false);
  }
  // Reached when the index list is too short or each triangle was skipped; the vertices can still
  // form a hull.
  if (mesh->getNumTriangles() == 0) {
    Debug::LogError("PHYSICS: MeshCollider on '" + gameObject()->name() + "' has no usable triangles; its hull is used");
    return CreateHull(scale);
  }
  return std::make_unique<OwnedTriangleShape>(std::move(mesh));
}

// Uses the scaled bounding box, not the enclosed volume. Corners (0,0,0) and (2,1,1) at scale
// (1,3,1) give 2 × 3 × 1 = 6, even if the mesh fills less of the box.
float MeshCollider::Volume(const Vector3& scale) const {
  if (!mesh_ || mesh_->vertices.empty()) return 0.0f;
  Vector3 lo = mesh_->vertices[0], hi = lo;
  for (const Vector3& v : mesh_->vertices) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  Vector3 size = Vector3::Scale(hi - lo, scale);
  return size.x * size.y * size.z;
}

}  // namespace eng

ENG_REGISTER(eng::MeshCollider);
