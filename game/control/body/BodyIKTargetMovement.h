#pragma once
// The body's handle: on arrival the body part also turns to the destination's rotation.
#include "game/control/body/IKTargetMovement.h"

class BodyIKTargetMovement : public IKTargetMovement {
  ENG_REFLECT(BodyIKTargetMovement, IKTargetMovement);

 public:
  void ArriveDestination() override;
};
