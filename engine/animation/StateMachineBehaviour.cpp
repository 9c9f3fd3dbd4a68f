/*
 * Ties a state behaviour to the Animator on its own object: enabling registers it there, disabling
 * withdraws it.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/runtime/GameObject.h"

namespace eng {

void StateMachineBehaviour::OnEnable() {
  if (Animator* animator = gameObject()->GetComponent<Animator>())
    animator->AddStateBehaviour(this);
  else
    Debug::LogWarning("ANIMATION: " + gameObject()->name() + " has a state behaviour for '" + stateName +
                      "' but no Animator beside it; put the behaviour on the animator's object");
}

void StateMachineBehaviour::OnDisable() {
  // With no Animator on the object there is nothing to withdraw from, so this does nothing.
  if (Animator* animator = gameObject()->GetComponent<Animator>()) animator->RemoveStateBehaviour(this);
}

}  // namespace eng

ENG_REGISTER(eng::StateMachineBehaviour);
