#pragma once
// The base of every tween handle: a small value (slot plus serial) naming one pooled tween.
// Copy it freely. Once its tween is killed or finished (with auto-kill on), every call on it is
// a harmless no-op: IsActive() is false, queries answer 0.
#include <string_view>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenRecord.h"

namespace eng {

class Object;

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(TweenId id) : id_(id) {}

  TweenId id() const { return id_; }
  // Alive, and its target (if it has one) still exists.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // Inside a sequence: its sequence controls it (Play, Kill, ... are refused with a warning).
  bool IsNested() const;
  // Time played, in seconds; with includeLoops the finished loops count too.
  float Elapsed(bool includeLoops = true) const;
  // Seconds; with includeLoops the length of all loops (infinity for endless ones).
  float Duration(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;
  int CompletedLoops() const;
  int Loops() const;
  float Delay() const;
  // With complete, the tween first jumps to its end and runs OnComplete.
  void Kill(bool complete = false) const;

  bool operator==(const TweenHandle& other) const { return id_ == other.id_; }

 protected:
  TweenRecord* Record() const;
  // Bodies of the fluent setters, shared by every handle type.
  void DoSetEase(Ease ease, float overshoot, float period) const;
  void DoSetEase(EaseFunction curve) const;
  void DoSetDelay(float delay) const;
  void DoSetLoops(int loops, const LoopType* type) const;
  void DoSetRelative(bool relative) const;
  void DoSetAutoKill(bool autoKill) const;
  void DoSetUpdate(bool ignoreTimeScale) const;
  void DoSetTarget(Object* target) const;
  void DoSetId(int id) const;
  void DoSetId(std::string_view id) const;
  void DoSetCallback(TweenCallback TweenRecord::*slot, TweenCallback callback) const;
  void DoPlay() const;
  void DoPause() const;
  void DoTogglePause() const;
  void DoRestart(bool includeDelay) const;
  void DoRewind(bool includeDelay) const;
  void DoComplete() const;
  void DoGoto(float to, bool andPlay) const;

  TweenId id_;
};

}  // namespace eng
