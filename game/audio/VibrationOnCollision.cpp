/*
 * Turns a contact with a matching tag into a vibration of 20 milliseconds, then closes the
 * collisionable gate until a coroutine reopens it. Contacts in between are dropped, not queued.
 */
#include "game/audio/VibrationOnCollision.h"

#include "engine/physics/Collision.h"
#include "game/audio/AudioGameLink.h"
#include "game/audio/VibrationManager.h"
#include "game/util/Yielders.h"

void VibrationOnCollision::OnCollisionEnter(eng::Collision& collision) { OnContact(collision.gameObject()); }

void VibrationOnCollision::OnContact(const eng::GameObject* other) {
  if (!collisionable || !other) return;
  if (!other->CompareTag(tag)) return;
  // Closed before the manager is looked up, so the quiet time runs even without one.
  collisionable = false;
  if (VibrationManager* vibration = AudioGameLink::GetVibrationManager()) vibration->PlayContinuous(20);
  StartCoroutine(IEDelayCollision());
}

eng::Routine VibrationOnCollision::IEDelayCollision() {
  co_await Yielders::Get(collisionDelayTime);
  collisionable = true;
}

ENG_REGISTER(VibrationOnCollision);
