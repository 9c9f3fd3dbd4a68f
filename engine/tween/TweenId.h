#pragma once
// Names one pooled tween: its slot and the serial it got when it was made. Serials are never
// reused (not even across worlds), so an old id reads as dead once its tween is gone.
#include <cstdint>

namespace eng {

struct TweenId {
  uint32_t index = 0;
  uint32_t serial = 0;  // 0 never names a tween
  bool operator==(const TweenId&) const = default;
};

}  // namespace eng
