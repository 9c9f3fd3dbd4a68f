#pragma once
// Base of every state action. A state calls its actions in the order they were added; the
// hooks are empty here so an action overrides only what it needs.
#include <string>

namespace Common::FSM {

class FSMState;

class FSMAction {
 public:
  explicit FSMAction(FSMState* owner);
  virtual ~FSMAction() = default;
  FSMAction(const FSMAction&) = delete;
  FSMAction& operator=(const FSMAction&) = delete;

  FSMState* GetOwner() const { return owner_; }

  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnExit() {}

  // Readable name for diagnostics; the demangled class name unless a subclass says otherwise.
  virtual std::string ToString() const;

 private:
  FSMState* const owner_;
};

}  // namespace Common::FSM
