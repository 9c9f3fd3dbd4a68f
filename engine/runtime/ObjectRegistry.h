#pragma once
// Slot table behind Ref<T>: an index plus a generation names one live object; once the object
// is gone the generation moves on and every old handle reads as null.
#include <cstdint>
#include <vector>

namespace eng {

class Object;

struct ObjectHandle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  bool operator==(const ObjectHandle&) const = default;
};

class ObjectRegistry {
 public:
  static ObjectHandle Register(Object* object);
  static void Unregister(ObjectHandle handle);
  static Object* Resolve(ObjectHandle handle) {
    auto& slots = Slots();
    if (handle.index >= slots.size()) return nullptr;
    const Slot& s = slots[handle.index];
    return s.generation == handle.generation ? s.object : nullptr;
  }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Slot>& Slots();
  static std::vector<uint32_t>& FreeList();
};

}  // namespace eng
