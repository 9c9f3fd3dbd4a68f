#pragma once
// A small finite-state machine. States are keyed by int and owned by the machine; the machine
// forwards enter, update, late update, fixed update and exit to the actions of its current
// state. Diagnostics go to the engine log; nothing throws.
#include <map>
#include <memory>
#include <string>

#include "game/core/fsm/FSMState.h"

namespace Common::FSM {

class FSMAction;

class FSM {
 public:
  // Applies one of the five calls to one action. The enter and per-frame processors are
  // created once and shared, so Update, LateUpdate and FixedUpdate allocate nothing.
  class StateActionProcessor {
   public:
    virtual ~StateActionProcessor() = default;
    virtual void operator()(FSMAction& action) const = 0;
    // Every walk but exit ends when an action switches state; exit goes on so that every
    // action of the state being left still gets its OnExit.
    virtual bool StopsOnStateChange() const { return true; }
  };

  explicit FSM(std::string name);
  virtual ~FSM();
  FSM(const FSM&) = delete;
  FSM& operator=(const FSM&) = delete;

  const std::string& Name() const { return name_; }

  // Returns the new state, or nullptr (and a warning) if the id is taken.
  FSMState* AddState(int stateId);
  void Start(int stateId);
  // Exits the current state (even when it is `state`), then enters `state`.
  void ChangeToState(FSMState& state);
  void EnterState(FSMState& state);

  void Update();
  void LateUpdate();
  void FixedUpdate();

  void SendEvent(int eventId);
  // Id of the current state, or -1 before any state was entered.
  int GetCurrentState() const;
  bool HasCurrentState() const { return currentState_ != nullptr; }
  FSMState* ResolveTransition(int eventId) const;

 private:
  friend class FSMState;  // RemoveAction asks whether its state is the running one
  class ExitProcessor;

  void ExitState(FSMState& state);
  void ProcessStateActions(FSMState& state, const StateActionProcessor& processor);

  const std::string name_;
  FSMState* currentState_ = nullptr;
  std::map<int, std::unique_ptr<FSMState>> stateMap_;
};

}  // namespace Common::FSM
