/*
 * Refreshes the current target's position each frame, moves and turns towards it, and steps to the
 * next target once within reach.
 */
#include "game/level_components/movers/FloatObjectLookAtTarget.h"

#include "engine/runtime/Debug.h"
#include "game/level_components/movers/FloatPath.h"

void FloatObjectLookAtTarget::Start() {
  length = static_cast<int>(targetPos.size());
  if (length == 0) {
    eng::Debug::LogWarning("MOVERS: FloatObjectLookAtTarget on '" + gameObject()->name() +
                           "' has no targets; it stays put");
    SetEnabled(false);
    return;
  }
  NextTarget();
}

eng::Transform* FloatObjectLookAtTarget::Current() const {
  // The range check covers the index of -1 held before the first step.
  return index >= 0 && index < length ? targetPos[static_cast<size_t>(index)].Get() : nullptr;
}

void FloatObjectLookAtTarget::Update() {
  eng::Transform* target = Current();
  // If the target is gone, its last known position stays in use, so the follower still finishes
  // that leg, without turning.
  if (target) currTargetPos = target->position();
  eng::Transform* t = transform();
  if (eng::Vector3::Distance(t->position(), currTargetPos) > kReachDistance) {
    t->SetPosition(eng::Vector3::MoveTowards(t->position(), currTargetPos, speed * eng::Time::deltaTime()));
    if (isLookAt && target) t->LookAt(*target);
  } else {
    NextTarget();
  }
}

void FloatObjectLookAtTarget::NextTarget() {
  const FloatPathStep step = NextFloatTarget(index, length, isLoop);
  if (step.finished) {
    // The actions are invoked while index still names the last target.
    actionWhenFinish.Invoke();
    SetEnabled(false);
  }
  index = step.next;
  if (eng::Transform* target = Current()) currTargetPos = target->position();
}

ENG_REGISTER(FloatObjectLookAtTarget);
