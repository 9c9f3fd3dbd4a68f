#pragma once
// Shortcut tweens on a Transform: moves, rotations, scales, punches and paths. Each tween's
// target is the transform, so it dies with it and DOKill(transform) / DOTween::Kill(transform)
// find it. A null transform is logged and gives a dead handle.
#include <span>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/PathType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Tweener.h"

namespace eng {

class Object;
class Transform;

// ---- moves (world and local; one axis leaves the others free to change meanwhile) ----
Tweener DOMove(Transform* transform, Vector3 endValue, float duration);
Tweener DOMoveX(Transform* transform, float endValue, float duration);
Tweener DOMoveY(Transform* transform, float endValue, float duration);
Tweener DOMoveZ(Transform* transform, float endValue, float duration);
Tweener DOLocalMove(Transform* transform, Vector3 endValue, float duration);
Tweener DOLocalMoveX(Transform* transform, float endValue, float duration);
Tweener DOLocalMoveY(Transform* transform, float endValue, float duration);
Tweener DOLocalMoveZ(Transform* transform, float endValue, float duration);

// ---- rotations: Euler targets (Fast: the shortest way), or a quaternion (spherical blend) ----
Tweener DORotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tweener DOLocalRotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tweener DORotateQuaternion(Transform* transform, Quaternion endValue, float duration);
Tweener DOLocalRotateQuaternion(Transform* transform, Quaternion endValue, float duration);

// ---- scales (local scale) ----
Tweener DOScale(Transform* transform, Vector3 endValue, float duration);
Tweener DOScale(Transform* transform, float endValue, float duration);
Tweener DOScaleX(Transform* transform, float endValue, float duration);
Tweener DOScaleY(Transform* transform, float endValue, float duration);
Tweener DOScaleZ(Transform* transform, float endValue, float duration);

// ---- punches: out by `punch`, springing back vibrato times a second, ending where it began.
// elasticity 0..1: how far each swing goes back past the start. Local values. ----
Tweener DOPunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tweener DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tweener DOPunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// ---- paths: from the current position through the waypoints at constant speed; the ease runs
// over the whole path. SetRelative makes the waypoints offsets from the start. ----
Tweener DOPath(Transform* transform, std::span<const Vector3> waypoints, float duration, PathType type = PathType::Linear);
Tweener DOLocalPath(Transform* transform, std::span<const Vector3> waypoints, float duration,
                    PathType type = PathType::Linear);

// Kills or completes every tween whose target is this object; returns how many.
int DOKill(Object* target, bool complete = false);
int DOComplete(Object* target);

}  // namespace eng
