#pragma once
// A list of listeners (std::function) that a widget invokes: button clicks, value changes,
// page changes. Listeners added or removed while it is being invoked take effect on the next
// invocation. A listener that throws is logged and the others still run.
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/runtime/Debug.h"

namespace eng {

template <typename... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot) {
      if (!e.fn) continue;
      try {
        e.fn(args...);
      } catch (const std::exception& ex) {
        Debug::LogException(ex);
      } catch (...) {
        Debug::LogError("UI: a listener threw an unknown exception");
      }
    }
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int lastId_ = 0;
};

}  // namespace eng
