/*
 * Moves the object towards one cached position and asks NextFloatTarget for the next index once
 * that position is reached exactly.
 */
#include "game/level_components/movers/FloatObject.h"

#include "engine/runtime/Debug.h"
#include "game/level_components/movers/FloatPath.h"

void FloatObject::Start() {
  length = static_cast<int>(targetPos.size());
  if (length == 0) {
    eng::Debug::LogWarning("MOVERS: FloatObject on '" + gameObject()->name() + "' has no targets; it stays put");
    SetEnabled(false);
    return;
  }
  NextTarget();
}

void FloatObject::Update() {
  eng::Transform* t = transform();
  if (t->position() != currTargetPos) {
    t->SetPosition(eng::Vector3::MoveTowards(t->position(), currTargetPos, speed * eng::Time::deltaTime()));
  } else {
    NextTarget();
  }
}

void FloatObject::NextTarget() {
  const FloatPathStep step = NextFloatTarget(index, length, isLoop);
  // The index starts at -1, so the first call yields 0. With three targets and no loop, the call
  // at index 2 switches the component off and wraps to 0.
  if (step.finished) SetEnabled(false);
  index = step.next;
  // A target removed from the scene keeps the follower where it is.
  if (eng::Transform* target = targetPos[static_cast<size_t>(index)].Get()) currTargetPos = target->position();
  else currTargetPos = transform()->position();
}

ENG_REGISTER(FloatObject);
