/*
 * Awake caches the mesh, its vertices and the collider; a tap makes Update pass the tool's world
 * position to deformThePlane, which edits the cached vertices.
 */
#include "game/level_components/deformation/MeshDeformTest.h"

#include "engine/input/Input.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/Debug.h"

void MeshDeformTest::Awake() {
  meshFilter = gameObject()->GetComponent<eng::MeshFilter>();
  col = gameObject()->GetComponent<eng::MeshCollider>();
  if (eng::MeshFilter* f = meshFilter.Get()) {
    mesh = f->mesh();
    verts = mesh->vertices();
  } else {
    eng::Debug::LogWarning("DEFORM: " + gameObject()->name() + " has no MeshFilter; MeshDeformTest deforms nothing");
  }
}

void MeshDeformTest::Update() {
  if (!eng::Input::GetMouseButtonDown(0)) return;
  if (eng::Transform* tool = tranf.Get()) deformThePlane(tool->position());
}

bool MeshDeformTest::deformThePlane(const eng::Vector3& positionToDeform) {
  if (!mesh) return false;
  // The vertices are in local space, so the tool must be too; the object's scale therefore affects
  // the reach.
  const eng::Vector3 q = transform()->InverseTransformPoint(positionToDeform);
  for (eng::Vector3& v : verts) {
    // The default 0.5 is a squared distance, so the actual reach is about 0.71 local units.
    if ((v - q).sqrMagnitude() >= radiusOfDeformation) continue;
    v -= eng::Vector3::up() * powerOfDeformation;
    mesh->SetVertices(verts);
    mesh->RecalculateNormals();
    // The collider has its own shape and would otherwise keep the old surface.
    if (eng::MeshCollider* c = col.Get())
      c->SetSharedMesh(std::make_shared<eng::CollisionMesh>(eng::CollisionMesh{verts, mesh->triangles()}));
    return true;
  }
  return false;
}

ENG_REGISTER(MeshDeformTest);
