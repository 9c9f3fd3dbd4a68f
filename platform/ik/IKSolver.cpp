/*
 * Enlists a solver on enable; disabling uses Find, so teardown creates no system.
 */
#include "platform/ik/IKSolver.h"

#include "platform/ik/IKSystem.h"

namespace plat {

void IKSolver::OnEnable() { IKSystem::Get().Add(this); }

void IKSolver::OnDisable() {
  if (IKSystem* system = IKSystem::Find()) system->Remove(this);
}

}  // namespace plat

ENG_REGISTER(plat::IKSolver);
