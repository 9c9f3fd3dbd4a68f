/*
 * Holds a state's transitions and its ordered actions, and passes events on to the owning machine.
 * The machine walks the action list and asks for transitions here, while RemoveAction looks back
 * at the machine to learn whether this state is running.
 */
#include "game/core/fsm/FSMState.h"

#include <algorithm>
#include <string>

#include "engine/runtime/Debug.h"
#include "game/core/fsm/FSM.h"
#include "game/core/fsm/FSMAction.h"

namespace Common::FSM {

FSMState::FSMState(int id, FSM& owner) : id_(id), owner_(owner) {}

void FSMState::AddTransition(int eventId, FSMState& destinationState) {
  // try_emplace leaves an existing entry alone, so the first destination stays in force.
  if (!transitionMap_.try_emplace(eventId, &destinationState).second) {
    eng::Debug::LogError("state " + std::to_string(id_) + " already contains transition for " +
                         std::to_string(eventId));
  }
}

FSMState* FSMState::GetTransition(int eventId) const {
  auto it = transitionMap_.find(eventId);
  return it == transitionMap_.end() ? nullptr : it->second;
}

void FSMState::AddAction(FSMAction& action) {
  if (std::find(actions_.begin(), actions_.end(), &action) != actions_.end()) {
    eng::Debug::LogWarning("This state already contains " + action.ToString());
    return;
  }
  if (action.GetOwner() != this) {
    eng::Debug::LogWarning("This state doesn't own " + action.ToString());
  }
  actions_.push_back(&action);
}

bool FSMState::RemoveAction(FSMAction& action) {
  auto it = std::find(actions_.begin(), actions_.end(), &action);
  if (it == actions_.end()) return false;
  // Only the running state exits; an action shared with the running state stays active there.
  if (owner_.currentState_ == this) {
    action.OnExit();
    // Editing a vector can invalidate its iterators, so the old one must not reach erase.
    it = std::find(actions_.begin(), actions_.end(), &action);  // OnExit may have edited the list
    // OnExit already removed the action itself; it was here at the start, so the answer is still
    // true.
    if (it == actions_.end()) return true;
  }
  actions_.erase(it);
  return true;
}

// The machine acts on its current state, so the event uses that state's transitions, even if this
// state is not the running one.
void FSMState::SendEvent(int eventId) { owner_.SendEvent(eventId); }

}  // namespace Common::FSM
