/*
 * Turns lasting contact into paced samples of the hand's speed. An accepted stay report starts
 * IEPace, whose isDelay flag turns away further reports until its wait ends, and the sampled speed
 * then decides the spark and drains the budget.
 */
#include "game/level_components/events/MatchesBoxCollisionEvent.h"

#include "game/level_components/events/EventSound.h"
#include "game/util/Yielders.h"

void MatchesBoxCollisionEvent::OnCollisionStay(eng::Collision& collision) {
  if (isDelay || !HasTag(collision.gameObject(), collisionTag)) return;
  StartCoroutine(IEPace());
  const eng::Rigidbody* hand = handRigid.Get();
  // A missing hand body reads as speed 0, so that sample leaves the budget as it was.
  force = hand ? hand->velocity().magnitude() : 0.0f;
  if (force > forceToSpark) {
    if (eng::ParticleSystem* fx = sparkFX.Get()) fx->Play();
    PlayEventSound(IngameCollisionSound::AudioMatchesSpark);
  }
  // With a budget of 10 and a steady speed of 4, the samples leave 6, 2 and -2, so the third one
  // runs the list.
  forceToInvokeEvent -= force;
  if (forceToInvokeEvent > 0.0f) return;
  isDelay = true;
  onCollisionActions.Invoke();
  PlaySound();
}

eng::Routine MatchesBoxCollisionEvent::IEPace() {
  isDelay = true;
  co_await Yielders::Get(0.1f);
  isDelay = false;
}

ENG_REGISTER(MatchesBoxCollisionEvent);
