/*
 * Forwards each step of building a timeline to the TweenSystem, which owns the sequence record; a
 * Sequence is only a handle with an id. Every builder returns a copy of that handle, so chained
 * calls keep editing the same timeline. The order of calls matters, since Append, Prepend and Join
 * place things relative to what is already there.
 */
#include "engine/tween/Sequence.h"

#include <utility>

#include "engine/tween/TweenSystem.h"

namespace eng {
namespace {
using Placement = TweenSystem::Placement;

void AddTween(TweenId sequence, const TweenHandle& tween, Placement where, float at) {
  // Find is used so that building on a handle never makes an engine; without one the step is
  // dropped.
  if (TweenSystem* system = TweenSystem::Find()) system->Add(sequence, tween.id(), where, at);
}

void AddCallback(TweenId sequence, TweenCallback callback, Placement where, float at) {
  if (TweenSystem* system = TweenSystem::Find()) system->AddCallback(sequence, std::move(callback), where, at);
}
}  // namespace

Sequence Sequence::Append(const TweenHandle& tween) const {
  AddTween(id_, tween, Placement::Append, 0.0f);
  return *this;
}

Sequence Sequence::Prepend(const TweenHandle& tween) const {
  AddTween(id_, tween, Placement::Prepend, 0.0f);
  return *this;
}

Sequence Sequence::Join(const TweenHandle& tween) const {
  // If A (1 s) and B (2 s) were appended, B starts at 1 s, and a tween joined now starts at 1 s
  // too.
  AddTween(id_, tween, Placement::Join, 0.0f);
  return *this;
}

Sequence Sequence::Insert(float atPosition, const TweenHandle& tween) const {
  // Insert is the placement that carries a time; the others pass 0.
  AddTween(id_, tween, Placement::Insert, atPosition);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // The last argument chooses the end of the timeline (false) or its start (true).
  if (TweenSystem* system = TweenSystem::Find()) system->AddInterval(id_, seconds, false);
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
  if (TweenSystem* system = TweenSystem::Find()) system->AddInterval(id_, seconds, true);
  return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const {
  AddCallback(id_, std::move(callback), Placement::Append, 0.0f);
  return *this;
}

Sequence Sequence::PrependCallback(TweenCallback callback) const {
  AddCallback(id_, std::move(callback), Placement::Prepend, 0.0f);
  return *this;
}

Sequence Sequence::InsertCallback(float atPosition, TweenCallback callback) const {
  AddCallback(id_, std::move(callback), Placement::Insert, atPosition);
  return *this;
}

}  // namespace eng
