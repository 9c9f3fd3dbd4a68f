/*
 * Start copies the mesh's vertices into verts; a tap makes Update call Dig, which edits that copy
 * and uploads it. Digs therefore add up.
 */
#include "game/level_components/deformation/DigHoleInMesh.h"

#include "engine/input/Input.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

void DigHoleInMesh::Start() {
  eng::MeshFilter* filter = meshFilter.Get();
  if (!filter) filter = gameObject()->GetComponent<eng::MeshFilter>();
  if (!filter) {
    eng::Debug::LogWarning("DEFORM: " + gameObject()->name() + " has no MeshFilter; DigHoleInMesh digs nothing");
    return;
  }
  meshFilter = filter;
  planeMesh = filter->mesh();
  verts = planeMesh->vertices();
  tamgiac = planeMesh->triangles();
}

void DigHoleInMesh::Update() {
  if (!eng::Input::GetMouseButtonDown(0)) return;
  if (eng::Transform* tool = tranf.Get()) Dig(tool->localPosition());
}

int DigHoleInMesh::Dig(const eng::Vector3& point) {
  if (!planeMesh) return 0;
  pos = point;
  int moved = 0;
  for (eng::Vector3& v : verts) {
    // With radius 1, a vertex right at the tool drops to distance 1, so a second dig at the same
    // point leaves it alone.
    if ((v - pos).magnitude() >= radius) continue;
    v -= eng::Vector3::up();
    ++moved;
  }
  // Skips the upload and the normals when nothing moved.
  if (moved == 0) return 0;
  planeMesh->SetVertices(verts);
  planeMesh->RecalculateNormals();
  return moved;
}

ENG_REGISTER(DigHoleInMesh);
