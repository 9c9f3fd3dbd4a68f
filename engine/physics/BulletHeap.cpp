/*
 * Hands Bullet the block cache's allocate and free functions as its allocator hooks.
 */
#include "engine/physics/BulletHeap.h"

#include <LinearMath/btAlignedAllocator.h>

#include "engine/runtime/BlockCache.h"

namespace eng {

void BulletHeap::Install() { btAlignedAllocSetCustom(&BlockCache::Allocate, &BlockCache::Free); }

}  // namespace eng
