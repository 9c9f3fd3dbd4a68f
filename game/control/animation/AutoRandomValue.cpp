/*
 * Draws a random animator parameter once a set share of the entered state's length has passed.
 * OnStateEnter starts the wait and DrawValue does the work, with shouldStop telling it whether the
 * draw is still wanted.
 */
#include "game/control/animation/AutoRandomValue.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

void AutoRandomValue::OnEnable() {
  StateMachineBehaviour::OnEnable();
  shouldStop = false;
}

void AutoRandomValue::OnDisable() {
  StateMachineBehaviour::OnDisable();
  shouldStop = true;
}

void AutoRandomValue::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& info, int) {
  shouldStop = false;
  // A state of 2 seconds with a share of 0.5 draws after 1 second.
  StartCoroutine(DrawAfter(&animator, info.length * percentCompleteBeforeCallTrigger));
}

void AutoRandomValue::OnStateMachineExit(eng::Animator&, int) { shouldStop = true; }

eng::Routine AutoRandomValue::DrawAfter(eng::Ref<eng::Animator> animator, float seconds) {
  // Real time: a slowed game still changes idle variants at the same pace.
  co_await eng::WaitForSecondsRealtime{seconds};
  if (eng::Animator* a = animator.Get()) DrawValue(*a);
}

void AutoRandomValue::DrawValue(eng::Animator& animator) {
  // Tested after the wait, so a stop or a stopValue set meanwhile still counts.
  if (shouldStop || animator.GetInteger(valueParameter) == stopValue) return;
  // The integer range leaves out its upper bound, hence the + 1: limits 0 and 1 draw 0 or 1.
  animator.SetInteger(valueParameter, eng::Random::Range(minValue, maxValue + 1));
  if (!transitionParameter.empty()) animator.SetTrigger(transitionParameter);
}

ENG_REGISTER(AutoRandomValue);
