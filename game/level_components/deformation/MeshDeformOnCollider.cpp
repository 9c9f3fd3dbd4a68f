/*
 * OnCollisionEnter converts the first contact to local space and hands it to Dent, which reshapes
 * the mesh obtained in Start.
 */
#include "game/level_components/deformation/MeshDeformOnCollider.h"

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

void MeshDeformOnCollider::Start() {
  auto* filter = gameObject()->GetComponent<eng::MeshFilter>();
  if (!filter) {
    eng::Debug::LogWarning("DEFORM: " + gameObject()->name() + " has no MeshFilter; MeshDeformOnCollider dents nothing");
    return;
  }
  m = filter->mesh();
  mc = gameObject()->GetComponent<eng::MeshCollider>();
  // Taken before any dent, and not written again here.
  iVerts = m->vertices();
}

void MeshDeformOnCollider::OnCollisionEnter(eng::Collision& collision) {
  if (collision.contactCount() == 0) return;
  const eng::ContactPoint& contact = collision.GetContact(0);
  const eng::Transform* t = transform();
  Dent(t->InverseTransformPoint(contact.point), t->InverseTransformDirection(contact.normal),
       collision.impulse().magnitude());
}

// With the defaults, an impulse of 4 gives a push of 0.2 along the normal; a vertex 0.04 away
// weighs 0.1 - 0.04 = 0.06 and moves 0.012.
void MeshDeformOnCollider::Dent(const eng::Vector3& localPoint, const eng::Vector3& localNormal, float impulse) {
  if (!m || impulse < minImpulse) return;
  // Starts from the mesh's current vertices, so dents accumulate.
  verts.assign(m->vertices().begin(), m->vertices().end());
  const eng::Vector3 push = localNormal * (impulse * malleability);
  for (eng::Vector3& v : verts) {
    // Beyond the radius the difference is negative; the clamp makes it 0, so far vertices are not
    // pulled the other way.
    const float w = eng::Mathf::Clamp(radius - (localPoint - v).magnitude(), 0.0f, radius);
    if (w > 0.0f) v += push * w;
  }
  m->SetVertices(verts);
  m->RecalculateNormals();  // lit shading shows the dent, not only the silhouette
}

ENG_REGISTER(MeshDeformOnCollider);
