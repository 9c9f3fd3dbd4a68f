/*
 * Pins all six constraint axes, linear and angular, to zero offset from the captured rest pose.
 */
#include "engine/physics/FixedJoint.h"

#include <btBulletDynamicsCommon.h>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace eng {

void FixedJoint::Configure(btGeneric6DofSpring2Constraint& c) {
  for (int i = 0; i < 6; ++i) c.setLimit(i, 0, 0);
}

}  // namespace eng

ENG_REGISTER(eng::FixedJoint);
