#pragma once
// A soft object dented by blows: a collision with an impulse of at least minImpulse pushes the
// vertices within radius of the first contact inwards along its normal, deeper the closer they
// are and the harder the blow. Edits the object's own mesh copy; the collider keeps its shape.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

namespace eng {
class Mesh;
}

class MeshDeformOnCollider : public eng::MonoBehaviour {
  ENG_REFLECT(MeshDeformOnCollider, eng::MonoBehaviour, FIELDS(minImpulse, malleability, radius, mc));

 public:
  void Start() override;
  void OnCollisionEnter(eng::Collision& collision) override;
  // Dents at a point and normal in the mesh's local space with impulse magnitude `impulse`.
  void Dent(const eng::Vector3& localPoint, const eng::Vector3& localNormal, float impulse);

  float minImpulse = 2.0f;
  float malleability = 0.05f;
  float radius = 0.1f;

  const std::vector<eng::Vector3>& InitialVertices() const { return iVerts; }

 private:
  std::shared_ptr<eng::Mesh> m;
  eng::Ref<eng::MeshCollider> mc;
  std::vector<eng::Vector3> verts;
  std::vector<eng::Vector3> iVerts;
};
