/*
 * Replaces the global operator new and delete so that allocations made through them raise a
 * counter kept per thread. The forms of new lead to Allocate, the throwing ones by way of
 * AllocateOrThrow, and the forms of delete end in free. The counter only goes up, so a caller
 * measures a piece of work as the difference between two readings.
 */
#include "tests/support/AllocationCounter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// One counter per thread needs no lock, and work on other threads does not disturb a measurement.
thread_local int64_t t_allocations = 0;

// An align of 0 means the caller asked for no special alignment and takes the malloc path. The
// count rises before the memory is requested, so a failed attempt counts too.
void* Allocate(std::size_t size, std::size_t align = 0) noexcept {
  ++t_allocations;
  // operator new must return a non-null pointer even for zero bytes, while malloc(0) may return
  // null, which AllocateOrThrow would take for a failure.
  if (size == 0) size = 1;
  // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: 40 bytes at
  // alignment 32 become (40 + 31) / 32 * 32 = 64.
  if (align > alignof(std::max_align_t)) return std::aligned_alloc(align, (size + align - 1) / align * align);
  return std::malloc(size);
}

void* AllocateOrThrow(std::size_t size, std::size_t align = 0) {
  if (void* p = Allocate(size, align)) return p;
  throw std::bad_alloc();
}

}  // namespace

namespace eng::test {
int64_t ThreadAllocations() { return t_allocations; }
void CountAllocation() { ++t_allocations; }
}  // namespace eng::test

void* operator new(std::size_t n) { return AllocateOrThrow(n); }
void* operator new[](std::size_t n) { return AllocateOrThrow(n); }
// The nothrow forms skip AllocateOrThrow, so failure reaches the caller as null.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) { return AllocateOrThrow(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocateOrThrow(n, static_cast<std::size_t>(a)); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Allocate(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Allocate(n, static_cast<std::size_t>(a));
}
// free accepts memory from both malloc and aligned_alloc, so the delete forms can ignore the size
// and alignment they are given.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
