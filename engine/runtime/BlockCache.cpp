#include "engine/runtime/BlockCache.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <mutex>

namespace eng {
namespace {

constexpr size_t kMinClass = 4;   // 16 bytes
constexpr size_t kMaxClass = 16;  // 64 KiB
constexpr size_t kMaxCachedBytes = size_t{8} << 20;
// Blocks made up front for the small classes: the first frames of a level find them ready.
constexpr size_t kPrefillUpTo = 10, kPrefillCount = 128;

struct Cache {
  std::mutex mutex;
  // Freed blocks are chained through their first word: caching never allocates.
  std::array<void*, kMaxClass + 1> heads{};
  size_t bytes = 0;

  void Push(void* block, size_t cls) {
    *static_cast<void**>(block) = heads[cls];
    heads[cls] = block;
    bytes += size_t{1} << cls;
  }
};

Cache& C() {
  // Outlives everything that frees into it, including objects torn down at exit.
  static Cache* cache = [] {
    auto* c = new Cache;
    for (size_t cls = kMinClass; cls <= kPrefillUpTo; ++cls)
      for (size_t i = 0; i < kPrefillCount; ++i)
        if (void* block = std::malloc(size_t{1} << cls)) c->Push(block, cls);
    return c;
  }();
  return *cache;
}

// The smallest class that holds `size`.
size_t ClassFor(size_t size) { return std::max(kMinClass, static_cast<size_t>(std::bit_width(size - 1))); }

}  // namespace

void* BlockCache::Allocate(size_t size) {
  if (size == 0) size = 1;
  const size_t cls = ClassFor(size);
  if (cls > kMaxClass) return std::malloc(size);
  Cache& c = C();
  {
    std::lock_guard lock(c.mutex);
    if (void* block = c.heads[cls]) {
      c.heads[cls] = *static_cast<void**>(block);
      c.bytes -= size_t{1} << cls;
      return block;
    }
  }
  return std::malloc(size_t{1} << cls);
}

void BlockCache::Free(void* block) {
  if (!block) return;
  // The block may come from plain malloc: its usable size names the largest class it holds.
  const size_t usable = malloc_usable_size(block);
  const size_t cls = usable >= (size_t{1} << kMinClass) ? static_cast<size_t>(std::bit_width(usable)) - 1 : 0;
  if (cls >= kMinClass && cls <= kMaxClass) {
    Cache& c = C();
    std::lock_guard lock(c.mutex);
    if (c.bytes + (size_t{1} << cls) <= kMaxCachedBytes) {
      c.Push(block, cls);
      return;
    }
  }
  std::free(block);
}

size_t BlockCache::cachedBytes() {
  std::lock_guard lock(C().mutex);
  return C().bytes;
}

}  // namespace eng
