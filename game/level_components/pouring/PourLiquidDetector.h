#pragma once
// A continuous stream with its sound: the particles and the sound start when the container is
// tilted past pourThreshold and stop when it comes back. Disabling the component only silences
// the sound; the stream and the flag stay as they are.
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"
#include "game/audio/IngameCollisionSound.h"

class PourLiquidDetector : public eng::MonoBehaviour {
  ENG_REFLECT(PourLiquidDetector, eng::MonoBehaviour, FIELDS(pourThreshold, pourPoint, particleSt, soundName, isPouring));

 public:
  void Update() override;
  void OnDisable() override;
  bool IsPouring() const { return isPouring; }

  int pourThreshold = 45;
  eng::Ref<eng::Transform> pourPoint;  // kept for the scene; the tilt is the container's own
  eng::Ref<eng::ParticleSystem> particleSt;
  IngameCollisionSound soundName = IngameCollisionSound::None;

 private:
  bool isPouring = false;
};
