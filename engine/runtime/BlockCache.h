#pragma once
// Small heap blocks kept for reuse by size class, so things made and dropped all the time
// (coroutine frames, Bullet's pairs and manifolds) stop calling malloc once a game has reached
// its size. Blocks are plain malloc blocks and either side may free the other's: a block from
// malloc can go to Free, a block from Allocate can go to free(). Thread-safe; at most a few
// megabytes are kept, and blocks over 64 KiB are not cached.
#include <cstddef>

namespace eng {

class BlockCache {
 public:
  static void* Allocate(size_t size);
  static void Free(void* block);
  // Blocks waiting for reuse (a test figure).
  static size_t cachedBytes();
};

}  // namespace eng
