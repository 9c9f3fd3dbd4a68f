#pragma once
// Breaks into its fracture pieces when an object of collisionTag hits it, then runs
// onCollisionActions and plays its sound. ChangeColor() (a list target) blackens its renderers
// through per-renderer overrides, leaving shared materials alone.
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/level_components/events/CollisionEventMethod.h"

class DestructionOnCollision : public CollisionEventMethod {
  ENG_REFLECT(DestructionOnCollision, CollisionEventMethod,
              FIELDS(collisionTag, fractures, listMeshRenderer, onCollisionActions), METHODS(ChangeColor));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;
  void ChangeColor();

  std::string collisionTag = "Untagged";
  std::vector<eng::Ref<eng::GameObject>> fractures;
  std::vector<eng::Ref<eng::MeshRenderer>> listMeshRenderer;
  eng::EventList onCollisionActions;

 private:
  eng::MaterialPropertyBlock block_;
};
