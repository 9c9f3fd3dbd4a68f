/*
 * Welds this object to a tagged body that enters, with check as the once-only latch.
 */
#include "game/level_components/reactions/NewJointWhenTrigger.h"

#include "engine/runtime/Debug.h"
#include "game/level_components/reactions/ContactHelpers.h"

void NewJointWhenTrigger::OnTriggerEnter(eng::Collider& other) {
  if (check || !TagIs(other.gameObject(), triggerTag)) return;
  // The entering object's own body is preferred; otherwise the one its collider is attached to, as
  // when the collider sits on a child.
  auto* body = other.gameObject()->GetComponent<eng::Rigidbody>();
  if (!body) body = other.attachedRigidbody();
  if (!GetComponent<eng::Rigidbody>() || !body) {
    eng::Debug::LogWarning("REACTIONS: " + gameObject()->name() +
                           ".NewJointWhenTrigger needs a body on itself and on what enters; nothing welded");
    return;
  }
  // Set only after both bodies are found, so a failed entry leaves the trigger ready for the next.
  check = true;
  gameObject()->AddComponent<eng::FixedJoint>()->SetConnectedBody(body);
}

ENG_REGISTER(NewJointWhenTrigger);
