#pragma once
// An effect that goes back to the object pool once its particle system reports it has stopped
// (the system's stop action set to Callback).
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class AutoDestructorFX : public eng::MonoBehaviour {
  ENG_REFLECT(AutoDestructorFX, eng::MonoBehaviour);

 public:
  void OnParticleSystemStopped() override;
};
