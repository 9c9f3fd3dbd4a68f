#pragma once
// A timeline of tweens and callbacks, played as one tween. Build it right after making it (it
// locks when it first updates). Tweens put in a sequence belong to it: they play, loop and die
// with it, and their own delay becomes their place on the timeline. Each must be fresh (made
// this frame, not yet in a sequence); an endless nested tween plays once.
#include "engine/tween/TweenFluent.h"

namespace eng {

class Sequence : public TweenFluent<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : TweenFluent(id) {}

  // At the current end of the timeline.
  Sequence Append(const TweenHandle& tween) const;
  // At the start; everything already there moves later by the tween's length.
  Sequence Prepend(const TweenHandle& tween) const;
  // At the same time as the tween or callback added last.
  Sequence Join(const TweenHandle& tween) const;
  // At a time (seconds) from the sequence's start; may overlap others.
  Sequence Insert(float atPosition, const TweenHandle& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence PrependInterval(float seconds) const;
  Sequence AppendCallback(TweenCallback callback) const;
  Sequence PrependCallback(TweenCallback callback) const;
  Sequence InsertCallback(float atPosition, TweenCallback callback) const;
};

}  // namespace eng
