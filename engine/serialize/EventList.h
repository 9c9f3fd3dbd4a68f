#pragma once
// An inspector-wired list of calls: each names a target object of the same file, one of its
// components by type, a registered operation and at most one constant argument.
//
//   "onWin": [ { "target": 7, "component": "LevelManager", "method": "IncreaseWinCondition" },
//              { "target": 3, "component": "GameObject", "method": "SetActive", "arg": false } ]
//
// "GameObject" as the component reaches the object itself (SetActive). Invoke() runs the calls
// in order, then the listeners added in code; a call whose target is gone is skipped with a
// warning.
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/serialize/Codec.h"
#include "engine/serialize/TypeInfo.h"

namespace eng {

class GameObject;

class EventList {
 public:
  struct Call {
    Ref<GameObject> target;
    const TypeInfo* component = nullptr;  // null: the GameObject itself
    const MethodInfo* method = nullptr;
    EventArg arg;
  };

  void Invoke() const;

  // Calls bound in code (not saved, not copied by Instantiate).
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  // A persistent call to a registered operation of T (or of the GameObject when T is GameObject).
  void AddCall(Call call) { calls_.push_back(std::move(call)); }
  const std::vector<Call>& calls() const { return calls_; }
  std::vector<Call>& calls() { return calls_; }
  size_t size() const { return calls_.size() + listeners_.size(); }
  bool empty() const { return size() == 0; }

  // The built-in operations of "GameObject" targets.
  static const TypeInfo& GameObjectOperations();

 private:
  std::vector<Call> calls_;
  std::vector<std::function<void()>> listeners_;
};

template <>
struct Codec<EventList> {
  static bool Read(const Json& j, EventList& out, ReadContext& ctx);
  static void Write(Json& out, const EventList& list, WriteContext& ctx);
  static void Copy(const EventList& from, EventList& to, CopyContext& ctx);
};

}  // namespace eng
