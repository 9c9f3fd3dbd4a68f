#include "platform/ik/TwoBoneSolve.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Transform.h"

namespace plat {
namespace {

using eng::Quaternion;
using eng::Vector3;

constexpr float kSqrEpsilon = 1e-8f;

// The angle (radians) opposite side `opposite` in a triangle with the other two sides given.
float TriangleAngle(float opposite, float side1, float side2) {
  const float c = (side1 * side1 + side2 * side2 - opposite * opposite) / (2.0f * side1 * side2);
  return std::acos(eng::Mathf::Clamp(c, -1.0f, 1.0f));
}

// Bend about the pose's own bend axis; a straight limb takes it from the hint, then the goal.
Vector3 BendAxis(const Vector3& ab, const Vector3& bc, const Vector3& at, const Vector3& a, const Vector3* hint) {
  Vector3 axis = Vector3::Cross(ab, bc);
  if (axis.sqrMagnitude() < kSqrEpsilon && hint) axis = Vector3::Cross(*hint - a, bc);
  if (axis.sqrMagnitude() < kSqrEpsilon) axis = Vector3::Cross(at, bc);
  if (axis.sqrMagnitude() < kSqrEpsilon) axis = Vector3::up();
  return axis.normalized();
}

// Turn the limb about the root-tip line so the mid bone leans towards the hint.
void LeanTowardsHint(eng::Transform& root, eng::Transform& mid, eng::Transform& tip, const Vector3& hint,
                     float reach) {
  const Vector3 a = root.position();
  const Vector3 ac = tip.position() - a;
  if (ac.sqrMagnitude() < kSqrEpsilon) return;
  const Vector3 acDir = ac.normalized();
  const Vector3 abNow = mid.position() - a;
  const Vector3 ah = hint - a;
  const Vector3 abProj = abNow - acDir * Vector3::Dot(abNow, acDir);
  const Vector3 ahProj = ah - acDir * Vector3::Dot(ah, acDir);
  // About the line itself: a half turn from FromToRotation could pick any axis and flip the limb.
  if (abProj.sqrMagnitude() > reach * reach * 0.001f && ahProj.sqrMagnitude() > kSqrEpsilon)
    root.SetRotation(Quaternion::AngleAxis(Vector3::SignedAngle(abProj, ahProj, acDir), acDir) * root.rotation());
}

}  // namespace

TwoBoneSolveResult SolveTwoBone(eng::Transform& root, eng::Transform& mid, eng::Transform& tip, const Vector3& goal,
                                const Vector3* hint) {
  const Vector3 a = root.position();
  const Vector3 b = mid.position();
  const Vector3 c = tip.position();
  const Vector3 ab = b - a, bc = c - b, at = goal - a;
  const float abLen = ab.magnitude(), bcLen = bc.magnitude();
  if (abLen * abLen < kSqrEpsilon || bcLen * bcLen < kSqrEpsilon) return TwoBoneSolveResult::ZeroLengthBone;
  if (at.sqrMagnitude() < kSqrEpsilon) return TwoBoneSolveResult::GoalOnRoot;

  const Vector3 axis = BendAxis(ab, bc, at, a, hint);
  const float oldAngle = TriangleAngle((c - a).magnitude(), abLen, bcLen);
  const float newAngle = TriangleAngle(at.magnitude(), abLen, bcLen);
  const float half = 0.5f * (oldAngle - newAngle);
  const float s = std::sin(half);
  mid.SetRotation(Quaternion(axis.x * s, axis.y * s, axis.z * s, std::cos(half)) * mid.rotation());

  // Swing the whole limb so the tip points at the goal.
  root.SetRotation(Quaternion::FromToRotation(tip.position() - a, at) * root.rotation());
  if (hint) LeanTowardsHint(root, mid, tip, *hint, abLen + bcLen);
  return TwoBoneSolveResult::Solved;
}

}  // namespace plat
