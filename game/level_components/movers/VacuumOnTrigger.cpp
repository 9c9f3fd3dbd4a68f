/*
 * Pulls the object to a nozzle that enters its trigger, then counts it towards the win and
 * deactivates it. checkCoroutine marks a pull as begun: entering sets it and starts IESuck, while
 * leaving clears it, stops that routine and the sound, and makes the body non-kinematic again.
 */
#include "game/level_components/movers/VacuumOnTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/level_components/events/EventSound.h"

void VacuumOnTrigger::Start() {
  rb = GetComponent<eng::Rigidbody>();
  colli = GetComponent<eng::Collider>();
}

void VacuumOnTrigger::SetKinematic(bool kinematic) {
  if (eng::Rigidbody* body = rb.Get()) body->SetIsKinematic(kinematic);
}

void VacuumOnTrigger::OnTriggerEnter(eng::Collider& other) {
  if (checkCoroutine || !other.gameObject()->CompareTag(kNozzleTag)) return;
  checkCoroutine = true;
  suction = StartCoroutine(IESuck(eng::Ref<eng::Transform>(other.transform())));
  PlayEventSound(IngameCollisionSound::AudioVacuum);
}

void VacuumOnTrigger::OnTriggerExit(eng::Collider& other) {
  if (!checkCoroutine || !other.gameObject()->CompareTag(kNozzleTag)) return;
  SetKinematic(false);
  checkCoroutine = false;
  StopCoroutine(suction);
  if (SoundManager* sound = SoundManager::Instance()) sound->StopCollisionSound(IngameCollisionSound::AudioVacuum);
}

eng::Routine VacuumOnTrigger::IESuck(eng::Ref<eng::Transform> nozzle) {
  // A kinematic body is not moved by gravity or forces, which would otherwise work against the
  // positions set below.
  SetKinematic(true);
  // The nozzle is resolved on each pass because it can move or disappear between frames.
  while (eng::Transform* to = nozzle.Get()) {
    eng::Transform* t = transform();
    if (t->position() == to->position()) break;
    // power is a distance per frame, not per second.
    t->SetPosition(eng::Vector3::MoveTowards(t->position(), to->position(), power));
    co_await eng::NextFrame{};
  }
  if (!nozzle) co_return;  // the nozzle went away with the level
  if (LevelManager* lm = LevelManager::Instance()) lm->IncreaseWinCondition();
  gameObject()->SetActive(false);
}

ENG_REGISTER(VacuumOnTrigger);
