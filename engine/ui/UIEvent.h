#pragma once
// What a widget raises (button clicks, value changes, page changes): first the calls wired in
// the scene file (an event list; they take no argument), then the listeners added in code.
// Listeners added or removed while it is being invoked take effect on the next invocation. A
// listener that throws is logged and the others still run.
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/runtime/Debug.h"
#include "engine/serialize/EventList.h"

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

  // The calls wired in files.
  EventList& persistentCalls() { return persistent_; }
  const EventList& persistentCalls() const { return persistent_; }

  void Invoke(Args... args) const {
    if (!persistent_.empty()) Guard([&] { persistent_.Invoke(); });
    std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot) {
      if (e.fn) Guard([&] { e.fn(args...); });
    }
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  template <typename Fn>
  static void Guard(Fn&& fn) {
    try {
      fn();
    } catch (const std::exception& ex) {
      Debug::LogException(ex);
    } catch (...) {
      Debug::LogError("UI: a listener threw an unknown exception");
    }
  }

  EventList persistent_;
  std::vector<Entry> listeners_;
  int lastId_ = 0;
};

// In files a UI event is its event list.
template <typename... Args>
struct Codec<UIEvent<Args...>> {
  static bool Read(const Json& j, UIEvent<Args...>& out, ReadContext& ctx) {
    return Codec<EventList>::Read(j, out.persistentCalls(), ctx);
  }
  static void Write(Json& out, const UIEvent<Args...>& e, WriteContext& ctx) {
    Codec<EventList>::Write(out, e.persistentCalls(), ctx);
  }
  static void Copy(const UIEvent<Args...>& from, UIEvent<Args...>& to, CopyContext& ctx) {
    Codec<EventList>::Copy(from.persistentCalls(), to.persistentCalls(), ctx);
  }
};

}  // namespace eng
