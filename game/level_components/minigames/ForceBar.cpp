/*
 * Maps the handle's position to one of equally wide segments, one for each entry in values.
 * StopRunning pauses the slide, so that GetValue can then read a resting handle.
 */
#include "game/level_components/minigames/ForceBar.h"

#include <algorithm>
#include <cmath>

void ForceBar::StopRunning() {
  if (HandleSlideAnimation* anim = handleAnimation.Get()) anim->Pause();
}

int ForceBar::IndexAt(float x) const {
  int count = static_cast<int>(values.size());
  if (count == 0) return 0;
  float segment = (MaxPosition - MinPosition) / static_cast<float>(count);
  // Written as a negation so that a NaN width is turned away along with zero and negative ones.
  if (!(segment > 0)) return 0;
  // With the defaults a segment is 100 wide: x = 250 gives index 2, which reads 6, and x = 500
  // gives 5, which is clamped to 4.
  int i = static_cast<int>(std::floor(x / segment));
  return std::clamp(i, 0, count - 1);  // the right end itself gives count
}

int ForceBar::GetValue() const {
  if (values.empty()) return 1;  // a bar without values multiplies by one
  float x = handle ? handle->anchoredPosition().x : 0.0f;
  return values[static_cast<size_t>(IndexAt(x))];
}

ENG_REGISTER(ForceBar);
