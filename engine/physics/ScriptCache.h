#pragma once
// The scripts on one object, looked up again only when its component list changes. Contact
// and particle reports go to the same few objects every step; finding their scripts by type
// each time cost more than delivering the reports.
//
// Components are only ever appended or removed, so the list is unchanged exactly when its
// length and its last component (by handle, which never repeats) are.
#include <cstdint>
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
  // Cache hints for a caller about to call ForEach: the list, then the scripts themselves.
  void Prefetch() const {
    if (!scripts_.empty()) __builtin_prefetch(scripts_.data());
  }
  void PrefetchScripts() const {
    for (size_t i = 0; i < scripts_.size() && i < 2; ++i) {
      __builtin_prefetch(scripts_[i]);
      __builtin_prefetch(reinterpret_cast<const char*>(scripts_[i]) + 64);
    }
  }
  bool empty(GameObject* go) {
    if (!Matches(go)) Refresh(go);
    return scripts_.empty();
  }

 private:
  bool Matches(const GameObject* go) const {
    const auto& comps = go->components();
    return comps.size() == count_ && (count_ == 0 || comps.back()->handle() == last_);
  }
  void Refresh(const GameObject* go) {
    const auto& comps = go->components();
    count_ = comps.size();
    last_ = count_ ? comps.back()->handle() : ObjectHandle{};
    scripts_.clear();
    for (const auto& c : comps)
      if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get())) scripts_.push_back(mb);
  }
  size_t count_ = SIZE_MAX;
  ObjectHandle last_;
  std::vector<MonoBehaviour*> scripts_;
};

}  // namespace eng
