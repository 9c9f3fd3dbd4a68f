#pragma once
// Base of the components that grow under a stream of particles: each report grows the local
// scale by scaleAmount (on every axis or on y alone) and raises the object by positionAmount,
// a step fixed when the component is first enabled.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class ParticleGrowth : public eng::MonoBehaviour {
  ENG_REFLECT(ParticleGrowth, eng::MonoBehaviour, FIELDS(scaleAmount, positionAmount));

 public:
  void OnEnable() override;
  void OnParticleCollision(eng::GameObject& other) override;

  float scaleAmount = 0.01f;
  float positionAmount = 0.5f;

 protected:
  virtual float FirstPositionStep() const = 0;
  // False when this report grows nothing.
  virtual bool BeforeGrowth() { return true; }
  virtual bool GrowsEvenly() const = 0;

 private:
  bool stepFixed_ = false;
};
