/*
 * Runs the bomb on two coroutines that share countdownTime: Countdown ticks from Start, and
 * Explosion runs the rest down quickly before Explode ends the level. CutWire and Countdown both
 * reach Explosion through BombExplosive.
 */
#include "game/level_components/minigames/BombController.h"

#include "game/level_components/events/EventSound.h"
#include "game/level_components/minigames/LevelOutcome.h"

void BombController::Start() { StartCoroutine(Countdown()); }

void BombController::CutWire(int idWire) {
  if (idWire != currWire) {
    BombExplosive();
    return;
  }
  // Each right cut counts one success of its own and makes the next id the expected one.
  level_outcome::Win(*gameObject());
  ++currWire;
}

void BombController::Show() {
  if (eng::Text* t = timerScreen.Get()) t->SetText(ClockText(countdownTime));
}

eng::Routine BombController::Countdown() {
  for (;;) {
    // Tested before showing: a start of 3 displays 3, 2 and 1, and the bomb goes off at the next
    // tick.
    if (countdownTime <= 0) {
      BombExplosive();
      co_return;
    }
    Show();
    --countdownTime;
    co_await eng::WaitForSeconds{1.0f};
  }
}

void BombController::BombExplosive() {
  // Countdown keeps running after a wrong cut and calls this again at zero; the flag keeps that
  // from starting a second explosion.
  if (isExplosive) return;
  isExplosive = true;
  StartCoroutine(Explosion());
}

eng::Routine BombController::Explosion() {
  PlayEventSound(IngameCollisionSound::AudioBomb);
  // A count that has already run out skips the rundown, and with it a division by zero.
  if (countdownTime > 0) {
    // Fixed once from the seconds left: 8 left gives steps of 0.25 s.
    float step = 2.0f / static_cast<float>(countdownTime);
    while (countdownTime > 0) {
      --countdownTime;
      Show();
      co_await eng::WaitForSeconds{step};
    }
  }
  Explode();
}

void BombController::Explode() {
  if (eng::ParticleSystem* fx = bombEffect.Get()) fx->Play();
  if (eng::GameObject* body = bomb.Get()) body->SetActive(false);
  level_outcome::Lose(*gameObject());
}

ENG_REGISTER(BombController);
