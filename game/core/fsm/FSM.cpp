/*
 * Runs a state machine whose states pass enter, per-frame and exit calls on to lists of actions.
 * Each call goes through ProcessStateActions, which walks a state's actions and applies a
 * processor that picks the hook. SendEvent looks up a transition in the current state and, like
 * Start, switches through ChangeToState. Actions may switch state from inside a hook, so the walk
 * compares the current state with the one it began with.
 */
#include "game/core/fsm/FSM.h"

#include <cstddef>
#include <utility>

#include "engine/runtime/Debug.h"
#include "game/core/fsm/FSMAction.h"

namespace Common::FSM {
namespace {

// The hook is a template argument, so these processors hold no data and one constant of each can
// serve all machines.
template <void (FSMAction::*Hook)()>
class HookProcessor final : public FSM::StateActionProcessor {
 public:
  void operator()(FSMAction& action) const override { (action.*Hook)(); }
};

const HookProcessor<&FSMAction::OnEnter> kEnterProcessor;
const HookProcessor<&FSMAction::OnUpdate> kUpdateProcessor;
const HookProcessor<&FSMAction::OnLateUpdate> kLateUpdateProcessor;
const HookProcessor<&FSMAction::OnFixedUpdate> kFixedUpdateProcessor;

}  // namespace

// Made per exit on the stack: it remembers which state was current when the exit began, so
// an OnExit that switches state is reported while the remaining actions still exit.
class FSM::ExitProcessor final : public FSM::StateActionProcessor {
 public:
  ExitProcessor(const FSM& machine, const FSMState* stateOnExit)
      : fsm(machine), exitingState(stateOnExit) {}

  void operator()(FSMAction& action) const override {
    if (fsm.currentState_ != exitingState) {
      eng::Debug::LogError("State cannont be changed on exit of the specified state");
    }
    action.OnExit();
  }
  bool StopsOnStateChange() const override { return false; }

 private:
  const FSM& fsm;
  const FSMState* const exitingState;
};

FSM::FSM(std::string name) : name_(std::move(name)) {}

FSM::~FSM() = default;

FSMState* FSM::AddState(int stateId) {
  // On a new id this puts an empty pointer in the map, which is filled below; a taken id leaves
  // the existing state untouched.
  auto [it, added] = stateMap_.try_emplace(stateId);
  if (!added) {
    eng::Debug::LogWarning("The FSM already contains: " + std::to_string(stateId));
    return nullptr;
  }
  // The state lives on the heap, so the pointers held by callers and transitions stay valid as the
  // map grows.
  it->second = std::make_unique<FSMState>(stateId, *this);
  return it->second.get();
}

// On a machine already running, this exits the current state first. An unknown id leaves the
// current state as it is.
void FSM::Start(int stateId) {
  auto it = stateMap_.find(stateId);
  if (it == stateMap_.end()) {
    eng::Debug::LogWarning("The FSM doesn't contain: " + std::to_string(stateId));
    return;
  }
  ChangeToState(*it->second);
}

void FSM::ChangeToState(FSMState& state) {
  if (currentState_ != nullptr) ExitState(*currentState_);
  // Set before the enter hooks run, so an event sent from OnEnter is looked up in the new state's
  // transitions.
  currentState_ = &state;
  EnterState(state);
}

// Runs the enter hooks only and does not make the state current; use ChangeToState for a real
// switch.
void FSM::EnterState(FSMState& state) { ProcessStateActions(state, kEnterProcessor); }

void FSM::ExitState(FSMState& state) {
  ProcessStateActions(state, ExitProcessor(*this, currentState_));
}

void FSM::Update() {
  if (currentState_ != nullptr) ProcessStateActions(*currentState_, kUpdateProcessor);
}

void FSM::LateUpdate() {
  if (currentState_ != nullptr) ProcessStateActions(*currentState_, kLateUpdateProcessor);
}

void FSM::FixedUpdate() {
  if (currentState_ != nullptr) ProcessStateActions(*currentState_, kFixedUpdateProcessor);
}

void FSM::SendEvent(int eventId) {
  if (currentState_ == nullptr) {
    eng::Debug::LogWarning("The FSM " + name_ + " has no current state for event " +
                           std::to_string(eventId));
    return;
  }
  FSMState* destination = currentState_->GetTransition(eventId);
  if (destination == nullptr) {
    eng::Debug::LogWarning("The current state " + std::to_string(currentState_->GetId()) +
                           " of FSM " + name_ + " has no transition for event " +
                           std::to_string(eventId));
    return;
  }
  ChangeToState(*destination);
}

int FSM::GetCurrentState() const {
  return currentState_ != nullptr ? currentState_->GetId() : -1;
}

// Answers where SendEvent would go, without switching or logging.
FSMState* FSM::ResolveTransition(int eventId) const {
  return currentState_ != nullptr ? currentState_->GetTransition(eventId) : nullptr;
}

// The list's length is read at every step so actions appended mid-walk are reached; an action
// that switches state ends the walk, so the old state's remaining actions get nothing more.
void FSM::ProcessStateActions(FSMState& state, const StateActionProcessor& processor) {
  const FSMState* const stateOnInvoke = currentState_;
  const auto& actions = state.GetActions();
  for (std::size_t i = 0; i < actions.size(); ++i) {
    // If the first of two actions switches state in OnEnter, the second gets no OnEnter, yet it
    // did get OnExit when the state was left, so OnExit must cope with that. A state that switches
    // to itself compares equal here, and the walk goes on.
    if (currentState_ != stateOnInvoke && processor.StopsOnStateChange()) break;
    processor(*actions[i]);
  }
}

}  // namespace Common::FSM
