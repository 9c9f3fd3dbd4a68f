/*
 * Makes the tweens that move, turn and scale a Transform. The public functions pick a value kind,
 * a property and a name for error messages, then go through Make, MakeRotate, MakePunch or
 * MakePath. These share MakeRecord, which rejects a null transform and creates the record in the
 * TweenSystem; the last three then add what their kind needs, such as a rotate mode or a list of
 * points. A rejected call logs an error and returns an empty handle.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TweenSystem.h"

namespace eng {
namespace {

TweenRecord* MakeRecord(Transform* transform, TweenValueKind kind, TweenProperty property, const TweenValue& end,
                        float duration, const char* what, TweenId& id) {
  // Checked before TweenSystem::Get, so a rejected call makes neither an engine nor a record, and
  // the caller's id stays as it was.
  if (!transform) {
    Debug::LogError(std::string("TWEEN: ") + what + " was given a null transform; no tween was made");
    return nullptr;
  }
  TweenSystem& system = TweenSystem::Get();
  id = system.CreateTweener(kind, property, transform, end, duration);
  return system.Resolve(id);
}

Tweener Make(Transform* transform, TweenValueKind kind, TweenProperty property, const TweenValue& end, float duration,
             const char* what) {
  TweenId id;
  // The returned record is not needed here. After a null transform, id is still
  // default-constructed and gives an empty handle.
  MakeRecord(transform, kind, property, end, duration, what, id);
  return Tweener(id);
}

Tweener MakeRotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode, TweenProperty property,
                   const char* what) {
  // Fast and FastBeyond360 share the Euler kind and differ only by the rotateMode stored in the
  // record; the two axis-add modes have kinds of their own.
  TweenValueKind kind = TweenValueKind::Euler;
  if (mode == RotateMode::WorldAxisAdd) kind = TweenValueKind::WorldAxisAdd;
  if (mode == RotateMode::LocalAxisAdd) kind = TweenValueKind::LocalAxisAdd;
  TweenId id;
  if (TweenRecord* r = MakeRecord(transform, kind, property, TweenValue::From(endEuler), duration, what, id))
    r->rotateMode = mode;
  return Tweener(id);
}

// Swings out by punch, then back and forth with shrinking reach and growing length, and
// ends at the start. Each swing is one eased segment.
Tweener MakePunch(Transform* transform, TweenProperty property, Vector3 punch, float duration, int vibrato,
                  float elasticity, const char* what) {
  // Checked before the record is made, so a bad punch leaves no half-filled tween in the system.
  if (!punch.IsFinite()) {
    Debug::LogError(std::string("TWEEN: ") + what + " was given a punch that is not a finite vector; no tween was made");
    return {};
  }
  TweenId id;
  TweenRecord* r = MakeRecord(transform, TweenValueKind::Punch, property, {}, duration, what, id);
  if (!r) return {};
  // std::clamp would let a NaN through, so any elasticity that is not finite becomes 1 first. At 0
  // the odd swings only return to the start; at 1 they reach as far to the other side as the
  // current strength allows.
  elasticity = std::clamp(std::isfinite(elasticity) ? elasticity : 1.0f, 0.0f, 1.0f);
  // vibrato counts swings per second, and the product is cut to a whole number: 10 over 0.25 s
  // gives 2. Two is the least that works, because the last swing always ends at zero and a single
  // one would never leave the start.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(std::max(0, vibrato)) * r->duration));
  float strength = punch.magnitude();
  const float decay = strength / static_cast<float>(swings);
  r->points.resize(static_cast<size_t>(swings));
  r->spans.resize(static_cast<size_t>(swings));
  float sum = 0.0f;
  for (int i = 0; i < swings; ++i) {
    // Raw lengths grow in step with the swing's number and are scaled below to add up to the
    // duration. With 4 swings in 1 s they are 0.25, 0.5, 0.75 and 1, which sum to 2.5 and become
    // 0.1, 0.2, 0.3 and 0.4 s.
    r->spans[i] = r->duration * static_cast<float>(i + 1) / static_cast<float>(swings);
    sum += r->spans[i];
  }
  for (int i = 0; i < swings; ++i) {
    // A zero duration makes the sum zero; the test avoids dividing 0 by 0.
    r->spans[i] = sum > 0.0f ? r->spans[i] * r->duration / sum : 0.0f;
    if (i == swings - 1) {
      r->points[i] = Vector3::zero();
    } else {
      // Points are offsets from the start, alternating in direction. A punch of (0, 8, 0) with 4
      // swings and elasticity 0.5 loses 2 of strength per swing, so y goes to 8, then -3 (half of
      // 6), then 4, then 0.
      if (i == 0) r->points[i] = punch;
      else if (i % 2 != 0) r->points[i] = -Vector3::ClampMagnitude(punch, strength * elasticity);
      else r->points[i] = Vector3::ClampMagnitude(punch, strength);
      strength -= decay;
    }
  }
  return Tweener(id);
}

Tweener MakePath(Transform* transform, std::span<const Vector3> waypoints, float duration, TweenProperty property,
                 const char* what) {
  if (waypoints.empty()) {
    Debug::LogError(std::string("TWEEN: ") + what + " needs at least one waypoint; no tween was made");
    return {};
  }
  // All waypoints are checked before the record is made, so one bad point rejects the whole path
  // and leaves nothing behind.
  for (const Vector3& p : waypoints)
    if (!p.IsFinite()) {
      Debug::LogError(std::string("TWEEN: ") + what + " was given a waypoint that is not finite; no tween was made");
      return {};
    }
  TweenId id;
  // The points are copied into the record, so the caller's span need not outlive this call.
  if (TweenRecord* r = MakeRecord(transform, TweenValueKind::Path, property, {}, duration, what, id))
    r->points.assign(waypoints.begin(), waypoints.end());
  return Tweener(id);
}

}  // namespace

// ============================================================ moves

Tweener DOMove(Transform* t, Vector3 end, float d) {
  return Make(t, TweenValueKind::Vector3, TweenProperty::Position, TweenValue::From(end), d, "DOMove");
}
Tweener DOMoveX(Transform* t, float end, float d) {
  return Make(t, TweenValueKind::Float, TweenProperty::PositionX, TweenValue::From(end), d, "DOMoveX");
}
Tweener DOMoveY(Transform* t, float end, float d) {
  return Make(t, TweenValueKind::Float, TweenProperty::PositionY, TweenValue::From(end), d, "DOMoveY");
}
Tweener DOMoveZ(Transform* t, float end, float d) {
  return Make(t, TweenValueKind::Float, TweenProperty::PositionZ, TweenValue::From(end), d, "DOMoveZ");
}
Tweener DOLocalMove(Transform* t, Vector3 end, float d) {
  return Make(t, TweenValueKind::Vector3, TweenProperty::LocalPosition, TweenValue::From(end), d, "DOLocalMove");
}
Tweener DOLocalMoveX(Transform* t, float end, float d) {
  return Make(t, TweenValueKind::Float, TweenProperty::LocalPositionX, TweenValue::From(end), d, "DOLocalMoveX");
}
Tweener DOLocalMoveY(Transform* t, float end, float d) {
  return Make(t, TweenValueKind::Float, TweenProperty::LocalPositionY, TweenValue::From(end), d, "DOLocalMoveY");
}
Tweener DOLocalMoveZ(Transform* t, float end, float d) {
  return Make(t, TweenValueKind::Float, TweenProperty::LocalPositionZ, TweenValue::From(end), d, "DOLocalMoveZ");
}

// ============================================================ rotations

Tweener DORotate(Transform* t, Vector3 endEuler, float d, RotateMode mode) {
  return MakeRotate(t, endEuler, d, mode, TweenProperty::Rotation, "DORotate");
}
Tweener DOLocalRotate(Transform* t, Vector3 endEuler, float d, RotateMode mode) {
  return MakeRotate(t, endEuler, d, mode, TweenProperty::LocalRotation, "DOLocalRotate");
}
Tweener DORotateQuaternion(Transform* t, Quaternion end, float d) {
  // The end is normalised because only a unit quaternion stands for a pure rotation.
  return Make(t, TweenValueKind::Quaternion, TweenProperty::Rotation, TweenValue::From(end.normalized()), d,
              "DORotateQuaternion");
}
Tweener DOLocalRotateQuaternion(Transform* t, Quaternion end, float d) {
  return Make(t, TweenValueKind::Quaternion, TweenProperty::LocalRotation, TweenValue::From(end.normalized()), d,
              "DOLocalRotateQuaternion");
}

// ============================================================ scales

Tweener DOScale(Transform* t, Vector3 end, float d) {
  return Make(t, TweenValueKind::Vector3, TweenProperty::LocalScale, TweenValue::From(end), d, "DOScale");
}
// A single number scales all three axes alike, as one Vector3 tween rather than three.
Tweener DOScale(Transform* t, float end, float d) { return DOScale(t, Vector3(end, end, end), d); }
Tweener DOScaleX(Transform* t, float end, float d) {
  return Make(t, TweenValueKind::Float, TweenProperty::LocalScaleX, TweenValue::From(end), d, "DOScaleX");
}
Tweener DOScaleY(Transform* t, float end, float d) {
  return Make(t, TweenValueKind::Float, TweenProperty::LocalScaleY, TweenValue::From(end), d, "DOScaleY");
}
Tweener DOScaleZ(Transform* t, float end, float d) {
  return Make(t, TweenValueKind::Float, TweenProperty::LocalScaleZ, TweenValue::From(end), d, "DOScaleZ");
}

// ============================================================ punches and paths

Tweener DOPunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  // All three punches act on local properties, so the swing is measured in the parent's space.
  return MakePunch(t, TweenProperty::LocalPosition, punch, d, vibrato, elasticity, "DOPunchPosition");
}
Tweener DOPunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  return MakePunch(t, TweenProperty::LocalScale, punch, d, vibrato, elasticity, "DOPunchScale");
}
Tweener DOPunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  return MakePunch(t, TweenProperty::LocalRotation, punch, d, vibrato, elasticity, "DOPunchRotation");
}

// The path type is left unnamed and unread, as Linear is its only value.
Tweener DOPath(Transform* t, std::span<const Vector3> waypoints, float d, PathType) {
  return MakePath(t, waypoints, d, TweenProperty::Position, "DOPath");
}
Tweener DOLocalPath(Transform* t, std::span<const Vector3> waypoints, float d, PathType) {
  return MakePath(t, waypoints, d, TweenProperty::LocalPosition, "DOLocalPath");
}

// Takes any Object, not just a Transform, and matches tweens by target, so it also reaches those
// made through DOTween::To with that target.
int DOKill(Object* target, bool complete) { return DOTween::Kill(target, complete); }
int DOComplete(Object* target) { return DOTween::Complete(target); }

}  // namespace eng
