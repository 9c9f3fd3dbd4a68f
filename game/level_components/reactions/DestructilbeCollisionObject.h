#pragma once
// A piggy bank: every hit by an object of collisionTag knocks (hitSound); one while this body
// moves at breakForce or faster breaks it: the whole goes still and hidden, the fracture
// bodies appear and fall, the dust plays and one success counts.
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/IngameCollisionSound.h"
#include "game/level_components/events/CollisionEventAbstract.h"

class DestructilbeCollisionObject : public CollisionEventAbstract {
  ENG_REFLECT(DestructilbeCollisionObject, CollisionEventAbstract,
              FIELDS(fractures, oldVisual, breakForce, ps, psImpact, hitSound, breakSound));

 public:
  void Awake() override { rb = GetComponent<eng::Rigidbody>(); }
  void FixedUpdate() override;
  void InvokeEvent() override;

  std::vector<eng::Ref<eng::Rigidbody>> fractures;
  eng::Ref<eng::GameObject> oldVisual;
  float breakForce = 5.0f;
  eng::Ref<eng::ParticleSystem> ps;
  eng::Ref<eng::ParticleSystem> psImpact;
  IngameCollisionSound hitSound = IngameCollisionSound::None;
  IngameCollisionSound breakSound = IngameCollisionSound::None;

 private:
  void Break();
  eng::Ref<eng::Rigidbody> rb;
  float speedBeforeStep_ = 0.0f;
};
