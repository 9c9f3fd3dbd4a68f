#pragma once
// A timed sequence kept as data and run on a component. Level files name a kind by its
// asset name ("OnColliderSequenceVariant"); code adds kinds with RegisterKind.
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/Coroutine.h"
#include "engine/runtime/MonoBehaviour.h"

class OnColliderSequence {
 public:
  virtual ~OnColliderSequence() = default;
  // The sequence, to be started on `runner` (it stops with it).
  virtual eng::Routine SequenceCoroutine(eng::MonoBehaviour& runner) = 0;

  using Factory = std::function<std::shared_ptr<OnColliderSequence>()>;
  static void RegisterKind(const std::string& name, Factory make);
};
