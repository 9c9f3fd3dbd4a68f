#pragma once
// One state of an FSM: an ordered list of actions (not owned; the user keeps them alive as long
// as the machine) and event-driven transitions to other states of the same machine.
#include <map>
#include <vector>

namespace Common::FSM {

class FSM;
class FSMAction;

class FSMState {
 public:
  FSMState(int id, FSM& owner);
  FSMState(const FSMState&) = delete;
  FSMState& operator=(const FSMState&) = delete;

  // Keeps the first transition for an event; a second one is an error in the log.
  void AddTransition(int id, FSMState& destinationState);
  FSMState* GetTransition(int eventId) const;

  // Warns and refuses a duplicate; warns about (but accepts) an action made for another state.
  void AddAction(FSMAction& action);
  // Exits the action first when this is the running state; returns whether it was here.
  bool RemoveAction(FSMAction& action);
  // The live list: actions added during a walk are reached by that walk.
  const std::vector<FSMAction*>& GetActions() const { return actions_; }

  void SendEvent(int eventId);
  int GetId() const { return id_; }

 private:
  const int id_;
  FSM& owner_;
  std::map<int, FSMState*> transitionMap_;
  std::vector<FSMAction*> actions_;
};

}  // namespace Common::FSM
