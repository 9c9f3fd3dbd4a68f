/*
 * Starts the listed sequences as coroutines, skipping empty slots.
 */
#include "game/level_components/reactions/OnColliderControl.h"

void OnColliderControl::OnEnable() {
  if (started_) return;
  // Later enables start nothing, so sequences stopped by a deactivation do not begin again.
  started_ = true;
  for (const std::shared_ptr<OnColliderSequence>& sequence : onColliderAction)
    if (sequence) StartCoroutine(sequence->SequenceCoroutine(*this));
}

ENG_REGISTER(OnColliderControl);
