#pragma once
// The sliding multiplier bar: the handle runs between the bar's ends and GetValue reads the
// multiplier of the segment under it (2, 4, 6, 4, 2 by default: 6 in the middle fifth). The
// handle's anchored x is read from 0 at the left end; a handle past either end reads the
// nearest end segment.
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "game/level_components/minigames/HandleSlideAnimation.h"

class ForceBar : public eng::MonoBehaviour {
  ENG_REFLECT(ForceBar, eng::MonoBehaviour, FIELDS(handleAnimation, handle, MaxPosition, MinPosition, values, positionLocal),
              METHODS(StopRunning));

 public:
  void StopRunning();
  int GetValue() const;
  // The segment index for a handle at x: floor(x / segment), the right end reading as the last.
  int IndexAt(float x) const;

  eng::Ref<HandleSlideAnimation> handleAnimation;
  eng::Ref<eng::RectTransform> handle;
  float MaxPosition = 500;
  float MinPosition = 0;
  std::vector<int> values{2, 4, 6, 4, 2};
  float positionLocal = 0;
};
