#pragma once
// Counts heap allocations in the whole benchmark process (global operator new is replaced).
#include <cstdint>

namespace bench {
uint64_t AllocationCount();
}
