#pragma once
// Welds the own body to the connected one (or to the world) in their current relative pose.
// Changing the connected body re-welds to the new body where it is now.
#include "engine/physics/Joint.h"

namespace eng {

class FixedJoint : public Joint {
  ENG_REFLECT(FixedJoint, eng::Joint);

 protected:
  void Configure(btGeneric6DofSpring2Constraint& c) override;
};

}  // namespace eng
