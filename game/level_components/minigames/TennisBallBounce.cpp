/*
 * Drives the ball by setting its velocity on contact and counts returns down in hitComboToWin. The
 * isHit flag, reopened by Rearm, spaces the counted returns, while Judge, reached by the timer or
 * the "Finish" contact, reads what is left of the count.
 */
#include "game/level_components/minigames/TennisBallBounce.h"

#include "engine/physics/Collision.h"
#include "game/level_components/minigames/LevelOutcome.h"

std::string TennisBallBounce::CounterText(int hits) {
  const char* word = "";
  switch (hits) {
    case 1: word = "EASY?"; break;
    case 3: word = "NICE"; break;
    case 5: word = "GOOD"; break;
    case 7: word = "PERFECT"; break;
    default: break;
  }
  return std::to_string(hits) + " " + word;
}

void TennisBallBounce::OnEnable() { StartCoroutine(JudgeLater()); }

void TennisBallBounce::Start() {
  rb = GetComponent<eng::Rigidbody>();
  // Without a body or vec1 there is no serve, but the timer from OnEnable still runs.
  if (rb && vec1) rb->SetVelocity(vec1->forward() * handForce);
}

void TennisBallBounce::OnCollisionEnter(eng::Collision& collision) {
  eng::GameObject* other = collision.gameObject();
  if (!other) return;
  eng::Rigidbody* body = rb.Get();
  if (other->CompareTag("Hand")) {
    // Outside the isHit test, so a touch too soon to count still sends the ball back.
    if (body && vec2) body->SetVelocity(vec2->forward() * handForce);
    if (isHit) {
      // isHit means ready to count; it is cleared before Rearm starts its wait, so touches during
      // that wait are not counted.
      isHit = false;
      StartCoroutine(Rearm());
      CountReturn();
    }
  }
  // Scales the whole velocity, not just its upward part: at 0.5 a speed of 8 becomes 4.
  if (other->CompareTag("Ground") && body) body->SetVelocity(body->velocity() * groundBounceRatio);
  if (other->CompareTag("Finish")) Judge();
}

void TennisBallBounce::CountReturn() {
  // Counts down whether or not there is a display: from 3, the third return reaches 0 and reports
  // the win at once, without waiting for the timer.
  --hitComboToWin;
  if (eng::Text* t = tmp.Get()) {
    ++currHit;
    t->SetText(CounterText(currHit));
  }
  if (hitComboToWin <= 0) level_outcome::Win(*gameObject());
}

void TennisBallBounce::Judge() {
  // Zero or less means that enough returns were made.
  if (hitComboToWin <= 0)
    level_outcome::Win(*gameObject());
  else
    level_outcome::Lose(*gameObject());
}

eng::Routine TennisBallBounce::JudgeLater() {
  co_await eng::WaitForSeconds{time};
  Judge();
}

eng::Routine TennisBallBounce::Rearm() {
  co_await eng::WaitForSeconds{0.5f};
  isHit = true;
}

ENG_REGISTER(TennisBallBounce);
