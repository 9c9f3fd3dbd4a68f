#pragma once
// Allocations a piece of work makes, counting Bullet's own allocator hook as well as operator
// new: Bullet's containers never reach operator new.
#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>
#include <utility>

#include "tests/support/AllocationCounter.h"

namespace eng::test {

inline void* CountedBulletAlloc(size_t size) {
  CountAllocation();
  return std::malloc(size);
}

template <typename Fn>
int64_t AllocationsWithBulletDuring(Fn&& work) {
  btAlignedAllocSetCustom(&CountedBulletAlloc, &std::free);
  int64_t n = AllocationsDuring(std::forward<Fn>(work));
  btAlignedAllocSetCustom(nullptr, nullptr);
  return n;
}

}  // namespace eng::test
