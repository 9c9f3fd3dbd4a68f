#pragma once
// The scripts on one object, looked up again only when its component list changes. Contact
// and particle reports go to the same few objects every step; finding their scripts by type
// each time cost more than delivering the reports.
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/ObjectRegistry.h"

namespace eng {

class ScriptCache {
 public:
  // Calls fn for each script of `go` that is active, enabled and not being destroyed.
  template <typename Fn>
  void ForEach(GameObject* go, Fn&& fn) {
    if (!Matches(go)) Refresh(go);
    for (size_t i = 0; i < scripts_.size(); ++i) {
      MonoBehaviour* mb = scripts_[i];
      if (mb->isActiveAndEnabled() && !mb->IsDestroying()) fn(mb);
    }
  }
  bool empty(GameObject* go) {
    if (!Matches(go)) Refresh(go);
    return scripts_.empty();
  }

 private:
  bool Matches(const GameObject* go) const {
    const auto& comps = go->components();
    if (comps.size() != seen_.size()) return false;
    for (size_t i = 0; i < comps.size(); ++i)
      if (!(comps[i]->handle() == seen_[i])) return false;
    return true;
  }
  void Refresh(const GameObject* go) {
    seen_.clear();
    scripts_.clear();
    for (const auto& c : go->components()) {
      seen_.push_back(c->handle());
      if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get())) scripts_.push_back(mb);
    }
  }
  std::vector<ObjectHandle> seen_;
  std::vector<MonoBehaviour*> scripts_;
};

}  // namespace eng
