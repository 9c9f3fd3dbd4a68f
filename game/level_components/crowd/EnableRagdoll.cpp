/*
 * A tagged hit goes from OnCollisionEnter to Switch, which sets the ragdoll state and starts the
 * Fling coroutine.
 */
#include "game/level_components/crowd/EnableRagdoll.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/SoundManager.h"
#include "game/util/Yielders.h"
#include "platform/ragdoll/RagdollController.h"

void EnableRagdoll::OnCollisionEnter(eng::Collision& collision) {
  if (!isInteractable || !collision.gameObject() || !collision.gameObject()->CompareTag(triggerTag)) return;
  Switch();
}

void EnableRagdoll::Switch() {
  if (ragdoll) ragdoll->SetState(plat::RagdollState::Dead);
  StartCoroutine(Fling());
}

// A moment after going limp, so the bodies are dynamic when the push lands.
eng::Routine EnableRagdoll::Fling() {
  co_await Yielders::Get(0.01f);
  // Tested after the wait, so setting isDone during the delay still cancels the sound and the
  // push.
  if (isDone) co_return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayCollisionSound(IngameCollisionSound::AudioDie);
  // An impulse acts once and is divided by mass: forcePower 10 gives a 2 kg body 5 m/s.
  if (bodyTarget && forceDir) bodyTarget->AddForce(forceDir->forward() * forcePower, eng::ForceMode::Impulse);
}

ENG_REGISTER(EnableRagdoll);
