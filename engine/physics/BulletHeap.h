#pragma once
// Bullet allocates through the engine's block cache: pairs, manifolds, broadphase nodes and the
// solver's arrays come and go every step, and a world that has reached its size then stops
// calling malloc. Callers that swap Bullet's hook for a while (allocation tests, benchmarks)
// stay compatible: the cache's blocks are plain malloc blocks.
namespace eng {

class BulletHeap {
 public:
  // Points Bullet's allocator hook at the cache (again, if someone replaced it).
  static void Install();
};

}  // namespace eng
