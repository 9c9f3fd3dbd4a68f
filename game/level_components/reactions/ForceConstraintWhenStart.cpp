/*
 * Gives a single impulse on the first enable, with pushed_ blocking later ones.
 */
#include "game/level_components/reactions/ForceConstraintWhenStart.h"

#include "engine/physics/ForceMode.h"

void ForceConstraintWhenStart::OnEnable() {
  if (pushed_) return;
  // Set before the references are checked, so a missing one warns once and the push is not tried
  // again.
  pushed_ = true;
  eng::Rigidbody* body = rb.Get();
  const eng::Transform* dir = direction.Get();
  if (!body || !dir) {
    eng::Debug::LogWarning("REACTIONS: " + gameObject()->name() + ".ForceConstraintWhenStart needs rb and direction");
    return;
  }
  body->AddForce(dir->right() * force, eng::ForceMode::Impulse);
}

ENG_REGISTER(ForceConstraintWhenStart);
