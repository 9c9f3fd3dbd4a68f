#include "app/src/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace app {

FramePacer::FramePacer(double frameSeconds, int maxFramesPerDisplay)
    : frameSeconds_(frameSeconds > 0.0 ? frameSeconds : 1.0 / 60.0), maxFrames_(std::max(1, maxFramesPerDisplay)) {}

int FramePacer::FramesFor(double wallSeconds) {
  if (first_) {  // the first frame runs at once, whatever start-up cost
    first_ = false;
    return 1;
  }
  owed_ += std::max(0.0, wallSeconds);
  int frames = static_cast<int>(std::floor(owed_ / frameSeconds_ + 1e-6));
  frames = std::min(frames, maxFrames_);
  owed_ -= frames * frameSeconds_;
  // Behind by more than one display's worth: that time is lost, not owed.
  owed_ = std::clamp(owed_, 0.0, frameSeconds_);
  return frames;
}

}  // namespace app
