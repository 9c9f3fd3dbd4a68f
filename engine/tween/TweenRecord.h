#pragma once
// One pooled tween: a tweener (one value) or a sequence (a timeline of tweens and callbacks).
// Records live in the TweenSystem's pool and are reused; game code holds TweenIds, never these.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/ObjectRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenProperty.h"
#include "engine/tween/TweenValue.h"

namespace eng {

using TweenCallback = std::function<void()>;

struct TweenRecord {
  enum class Kind : uint8_t { Tweener, Sequence };
  enum class IdKind : uint8_t { None, Int, String };

  // One entry of a sequence's timeline: a nested tween or a callback.
  struct Item {
    TweenId tween;            // serial 0 for a callback
    TweenCallback callback;
    double start = 0.0;       // where it sits on the sequence's timeline
    double end = 0.0;
    bool IsCallback() const { return tween.serial == 0; }
  };

  // ---- hot: read every frame ----
  uint32_t serial = 0;  // 0 while the slot is free
  Kind kind = Kind::Tweener;
  TweenValueKind valueKind = TweenValueKind::None;
  TweenProperty property = TweenProperty::Custom;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  bool playing = true;
  bool startupDone = false;
  bool playedOnce = false;
  bool delayComplete = true;
  bool complete = false;
  bool autoKill = true;
  bool ignoreTimeScale = false;
  bool hasTarget = false;
  bool alphaOnly = false;       // a colour tween that writes only the alpha
  bool relative = false;
  bool startSetByHand = false;  // ChangeStartValue: startup must not read the getter
  bool creationLocked = false;  // updated once or nested: timeline settings are fixed
  bool isBackwards = false;     // a nested tween its sequence is playing in reverse (yoyo)
  int32_t parent = -1;          // slot of the owning sequence, -1 at the top level
  float duration = 0.0f;
  float delay = 0.0f;
  float overshoot = 1.70158f;
  float period = 0.0f;
  int loops = 1;                // -1 forever
  int completedLoops = 0;
  double position = 0.0;        // time inside the current loop
  double elapsedDelay = 0.0;
  ObjectHandle subject;         // the transform a property tween writes to
  ObjectHandle target;          // lifetime and kill-by-target
  TweenValue start, end, change;

  // ---- cold ----
  RotateMode rotateMode = RotateMode::Fast;
  IdKind idKind = IdKind::None;
  int intId = 0;
  std::string stringId;
  std::vector<Vector3> points;  // punch and path points (absolute after startup)
  std::vector<float> spans;     // punch: each segment's duration; path: distance to each point
  std::function<TweenValue()> getter;
  std::function<void(const TweenValue&)> setter;
  EaseFunction customEase;
  TweenCallback onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill, onRewind;
  std::vector<Item> items;      // a sequence's timeline
  double lastInsertTime = 0.0;  // where Join puts the next tween

  bool IsSequence() const { return kind == Kind::Sequence; }
  bool IsNested() const { return parent >= 0; }
  double FullDuration() const { return loops < 0 ? 1e300 : static_cast<double>(duration) * loops; }
  bool HasAnyCallback() const {
    return onStart || onPlay || onPause || onUpdate || onStepComplete || onComplete || onKill || onRewind;
  }
  // Back to a free slot; containers keep their memory for the next tween.
  void Clear();
};

}  // namespace eng
