#pragma once
// NewArmBehaviour that plays a level sound while the arm is held: started at every press (the
// first one too) and stopped at every release.
#include "game/audio/IngameCollisionSound.h"
#include "game/control/arm/NewArmBehaviour.h"

class ArmHoldPlaySoundBehavior : public NewArmBehaviour {
  ENG_REFLECT(ArmHoldPlaySoundBehavior, NewArmBehaviour, FIELDS(soundName));

 public:
  IngameCollisionSound soundName = IngameCollisionSound::None;

  void MouseDown() override;
  void MouseUp() override;

 protected:
  const char* TypeName() const override { return "ArmHoldPlaySoundBehavior"; }
};
