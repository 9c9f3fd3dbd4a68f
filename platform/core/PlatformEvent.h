#pragma once
// A list of handlers an SDK calls back, in the order they were added. Handlers added or removed
// while it is being raised take effect from the next raise.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace plat {

template <typename... Args>
class PlatformEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = uint64_t;

  Id Add(Handler h) {
    Id id = nextId_++;
    handlers_.push_back({id, std::move(h)});
    return id;
  }
  void Remove(Id id) { std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; }); }
  void Clear() { handlers_.clear(); }
  size_t size() const { return handlers_.size(); }
  bool empty() const { return handlers_.empty(); }

  void Invoke(Args... args) const {
    std::vector<Entry> copy = handlers_;
    for (auto& e : copy) e.handler(args...);
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  Id nextId_ = 1;
};

}  // namespace plat
