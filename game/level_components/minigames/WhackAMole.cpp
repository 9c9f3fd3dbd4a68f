/*
 * Runs a mole as a state machine in which each phase is one coroutine. ChangeState stores the new
 * phase and starts the matching routine, and a routine hands over by calling ChangeState itself.
 * The routines share moleState, and their loops watch it so that a phase set from outside, by a
 * tagged hit, ends the movement in progress.
 */
#include "game/level_components/minigames/WhackAMole.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "game/level_components/minigames/LevelOutcome.h"

void WhackAMole::Start() {
  moleState = MoleState::Up;
  initPos = transform()->position();
  targetPos = initPos + eng::Vector3{0, growUpAmount, 0};
  // A growUpTime of zero or less avoids the division and makes the step the whole height, so one
  // move brings the mole up.
  stepUp = growUpTime > 0 ? growUpAmount / growUpTime * eng::Time::deltaTime() : growUpAmount;
  stepDown = 3 * stepUp;
  StartCoroutine(Rising());
}

void WhackAMole::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject()->CompareTag(colliderTag)) return;
  if (EffectInTime* effect = effectInTime.Get()) effect->StartEffect();
  ChangeState(MoleState::Down);
  level_outcome::Win(*gameObject());
}

void WhackAMole::ChangeState(MoleState state) {
  moleState = state;
  switch (state) {
    case MoleState::Up:
      StartCoroutine(Rising());
      break;
    case MoleState::Stay:
      currentStayTime = growUpTime;
      StartCoroutine(Staying());
      break;
    case MoleState::Down:
      StartCoroutine(Sinking());
      break;
    default:
      break;
  }
}

void WhackAMole::NextSkin() {
  int count = static_cast<int>(moleSkins.size());
  if (count == 0) {
    eng::Debug::LogWarning("MINIGAME: mole " + gameObject()->name() + " has no looks");
    return;
  }
  // The remainder keeps an index loaded from level data within the list. The old look is hidden
  // before the new one is shown, because a draw of 0 picks the same look again.
  if (eng::GameObject* old = moleSkins[static_cast<size_t>(currMoleSkinIndex % count)].Get()) old->SetActive(false);
  // With 3 looks, index 2 and a draw of 2, the new index is 4 % 3 = 1.
  currMoleSkinIndex = (eng::Random::Range(0, count) + currMoleSkinIndex) % count;
  if (eng::GameObject* look = moleSkins[static_cast<size_t>(currMoleSkinIndex)].Get()) look->SetActive(true);
}

void WhackAMole::MoveY(const eng::Vector3& to, float step) {
  transform()->SetPosition(eng::Vector3::MoveTowards(transform()->position(), to, step));
}

eng::Routine WhackAMole::Rising() {
  NextSkin();
  while (moleState == MoleState::Up) {
    if (transform()->position().y < targetPos.y)
      MoveY(targetPos, stepUp);
    else
      ChangeState(MoleState::Stay);
    co_await eng::NextFrame{};
  }
}

eng::Routine WhackAMole::Staying() {
  while (moleState == MoleState::Stay && currentStayTime > 0) {
    currentStayTime -= eng::Time::deltaTime();
    co_await eng::NextFrame{};
  }
  ChangeState(MoleState::Down);
}

eng::Routine WhackAMole::Sinking() {
  while (moleState == MoleState::Down) {
    if (transform()->position().y > initPos.y) {
      MoveY(initPos, stepDown);
      co_await eng::NextFrame{};
      continue;
    }
    co_await eng::WaitForSeconds{stayDownTime};
    ChangeState(MoleState::Up);
    co_return;
  }
}

ENG_REGISTER(WhackAMole);
