#pragma once
// Base of level components that react to every particle-collision report: particles of any
// system hitting this object's collider (or this object's particles hitting something).
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class ParticleCollisionAbstract : public eng::MonoBehaviour {
  ENG_REFLECT(ParticleCollisionAbstract, eng::MonoBehaviour);

 public:
  void OnParticleCollision(eng::GameObject& other) override;
  virtual void InvokeEvent() = 0;
};
