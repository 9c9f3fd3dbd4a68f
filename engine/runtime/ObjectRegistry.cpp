/*
 * Hands out slots for live objects and reuses released ones, latest first, telling their users
 * apart by generation.
 */
#include "engine/runtime/ObjectRegistry.h"

namespace eng {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
  static std::vector<Slot> slots(1);  // slot 0 stays empty so a default handle is null
  return slots;
}

std::vector<uint32_t>& ObjectRegistry::FreeList() {
  static std::vector<uint32_t> free;
  return free;
}

ObjectHandle ObjectRegistry::Register(Object* object) {
  auto& slots = Slots();
  auto& free = FreeList();
  uint32_t index;
  if (!free.empty()) {
    // The slot keeps its raised generation: after {5, 1} is released, slot 5 is next handed out as
    // {5, 2}.
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[index].object = object;
  return {index, slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectHandle handle) {
  auto& slots = Slots();
  if (handle.index == 0 || handle.index >= slots.size()) return;
  Slot& s = slots[handle.index];
  // A stale handle must not release a slot that now belongs to another object.
  if (s.generation != handle.generation) return;
  s.object = nullptr;
  // On wrapping round, 0 is skipped, as it is kept for the null handle.
  if (++s.generation == 0) s.generation = 1;
  FreeList().push_back(handle.index);
}

}  // namespace eng
