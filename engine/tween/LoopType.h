#pragma once
#include <cstdint>

namespace eng {

// How a tween with several loops starts its next loop.
enum class LoopType : uint8_t {
  Restart,      // from the start value again
  Yoyo,         // backwards, then forwards again
  Incremental,  // from where the last loop ended, adding the same change again
};

}  // namespace eng
