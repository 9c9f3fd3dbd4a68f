/*
 * Moves towards the current point and, once exactly there, spends that frame advancing the index,
 * which wraps from the last point to the first.
 */
#include "game/level_components/movers/FloatTarget.h"

#include "engine/runtime/Debug.h"

void FloatTarget::Start() {
  length = static_cast<int>(targetPos.size());
  if (length > 0) return;
  eng::Debug::LogWarning("MOVERS: FloatTarget on '" + gameObject()->name() + "' has no points; it stays put");
  SetEnabled(false);
}

void FloatTarget::Update() {
  // Protects the indexing if the component is enabled again with no points.
  if (length == 0) return;
  const eng::Vector3 target = targetPos[static_cast<size_t>(index)];
  eng::Transform* t = transform();
  if (t->position() != target) {
    t->SetPosition(eng::Vector3::MoveTowards(t->position(), target, speed * eng::Time::deltaTime()));
  } else {
    index = (index + 1) % length;
  }
}

ENG_REGISTER(FloatTarget);
