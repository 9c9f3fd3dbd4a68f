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
    // Every script here is on `go`: its activity is asked once, not once per script.
    for (size_t i = 0; i < count(); ++i) {
      MonoBehaviour* mb = script(i);
      if (mb->enabled() && mb->awakened() && !mb->IsDestroying() && go->activeInHierarchy()) fn(mb);
    }
  }
  // Cache hints for a caller about to call ForEach: the list, then the scripts themselves.
  void Prefetch() const {
    if (scripts_ > kInline) __builtin_prefetch(more_.data());
  }
  void PrefetchScripts() const {
    for (size_t i = 0; i < count() && i < 2; ++i) {
      __builtin_prefetch(script(i));
      __builtin_prefetch(reinterpret_cast<const char*>(script(i)) + 64);
    }
  }
  bool empty(GameObject* go) {
    if (!Matches(go)) Refresh(go);
    return scripts_ == 0;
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
    scripts_ = 0;
    more_.clear();
    for (const auto& c : comps)
      if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get())) {
        if (scripts_ < kInline)
          inline_[scripts_] = mb;
        else
          more_.push_back(mb);
        ++scripts_;
      }
  }
  size_t count() const { return scripts_; }
  MonoBehaviour* script(size_t i) const { return i < kInline ? inline_[i] : more_[i - kInline]; }

  // Most objects carry a few scripts: those fit inline, so a new contact partner costs no heap.
  static constexpr size_t kInline = 6;
  size_t count_ = SIZE_MAX;
  ObjectHandle last_;
  size_t scripts_ = 0;
  MonoBehaviour* inline_[kInline] = {};
  std::vector<MonoBehaviour*> more_;
};

}  // namespace eng
