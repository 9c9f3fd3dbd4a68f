/*
 * Frees the pieces by switching off their kinematic state, group by group; nothing records the
 * release, so a later event plays the sound again.
 */
#include "game/level_components/reactions/TetrisDestructibleTrigger.h"

#include "game/level_components/events/EventSound.h"
#include "game/level_components/reactions/ContactHelpers.h"

void TetrisDestructibleTrigger::InvokeEvent() {
  PlayEventSound(soundName);
  for (const DetachObject& group : detachObjects)
    for (const eng::Ref<eng::Rigidbody>& piece : group.fractures) SetKinematic(piece.Get(), false);
}

ENG_REGISTER(TetrisDestructibleTrigger);
ENG_REGISTER(DetachObject);
