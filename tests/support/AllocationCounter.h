#pragma once
// Counts heap allocations per thread. Linking a test that calls AllocationsDuring replaces the
// global operator new of that test executable (every form, so new and delete stay paired).
#include <cstdint>

namespace eng::test {

// Allocations made by the calling thread since the process started.
int64_t ThreadAllocations();
// Counts one allocation made outside operator new (a library's own allocator hook).
void CountAllocation();

// Allocations the calling thread makes while `work` runs.
template <typename Fn>
int64_t AllocationsDuring(Fn&& work) {
  int64_t before = ThreadAllocations();
  work();
  return ThreadAllocations() - before;
}

}  // namespace eng::test
