#pragma once
// A non-owning callable reference: lets header templates hand loops to .cpp helpers without
// allocating. Only valid while the referenced callable lives (i.e. for the call it is passed to).
#include <type_traits>
#include <utility>

namespace eng {

template <typename Fn>
class FunctionRef;

template <typename R, typename... Args>
class FunctionRef<R(Args...)> {
 public:
  template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FunctionRef>>>
  FunctionRef(F&& f) : object_(const_cast<void*>(static_cast<const void*>(&f))) {  // NOLINT
    call_ = [](void* o, Args... args) -> R { return (*static_cast<std::remove_reference_t<F>*>(o))(std::forward<Args>(args)...); };
  }
  R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

 private:
  void* object_;
  R (*call_)(void*, Args...);
};

}  // namespace eng
