#pragma once
// A weak handle to an engine object. Test it like a pointer: a destroyed object reads as null.
// Keep Ref<T> across frames instead of raw pointers.
#include <type_traits>

#include "engine/runtime/Object.h"

namespace eng {
// Dereferencing a dead Ref is a programmer's mistake: it logs and aborts with the reason.
[[noreturn]] void RefNullAccess();
}  // namespace eng

#define ENG_REF_CHECK(p) \
  do {                   \
    if (!(p)) ::eng::RefNullAccess(); \
  } while (0)

namespace eng {

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {
    if (object) handle_ = static_cast<const Object*>(object)->handle();
  }
  template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return static_cast<T*>(ObjectRegistry::Resolve(handle_)); }
  T* operator->() const {
    T* p = Get();
    ENG_REF_CHECK(p);
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { handle_ = {}; }
  ObjectHandle handle() const { return handle_; }

 private:
  ObjectHandle handle_;
};

}  // namespace eng
