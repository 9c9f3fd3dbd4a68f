/*
 * Implements the longer vector operations: spherical blending, turning in limited steps, spring
 * smoothing and building a perpendicular pair. SlerpUnclamped and RotateTowards split their inputs
 * into lengths and unit directions, turn the direction through TurnTowards and multiply by a
 * length worked out separately. Both fall back to straight-line movement when a vector is too
 * short to have a direction. SmoothDamp keeps its state in the caller's currentVelocity, which
 * must be passed back on the next call.
 */
#include "engine/math/Vector3.h"

namespace eng {

namespace {

// Any unit vector perpendicular to unit vector u.
Vector3 AnyPerpendicular(Vector3 u) {
  // The helper axis must not be nearly parallel to u, or the cross product would shrink towards
  // zero: (1, 0, 0) takes up, (0, 1, 0) takes right.
  Vector3 other = Mathf::Abs(u.x) < 0.9f ? Vector3::right() : Vector3::up();
  return Vector3::Cross(u, other).normalized();
}

// Unit direction ua turned by angle (radians) towards unit direction ub, whose cosine to ua is
// cosAB. Opposite directions turn about an arbitrary perpendicular axis.
Vector3 TurnTowards(Vector3 ua, Vector3 ub, float cosAB, float angle) {
  // Subtracting ua's share of ub leaves the perpendicular part, which vanishes for equal or
  // opposite directions.
  Vector3 w = ub - ua * cosAB;
  w = w.sqrMagnitude() > 1e-12f ? w.normalized() : AnyPerpendicular(ua);
  return ua * std::cos(angle) + w * std::sin(angle);
}

float ClampedMove(float from, float to, float maxDelta) {
  float delta = to - from;
  return delta > 0.0f ? from + Mathf::Min(delta, maxDelta) : from - Mathf::Min(-delta, maxDelta);
}

}  // namespace

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  float la = a.magnitude();
  float lb = b.magnitude();
  if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
  Vector3 ua = a / la, ub = b / lb;
  float cosAB = Mathf::Clamp(Dot(ua, ub), -1.0f, 1.0f);
  float theta = std::acos(cosAB);
  float length = la + (lb - la) * t;
  return TurnTowards(ua, ub, cosAB, theta * t) * length;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
  float lc = current.magnitude();
  float lt = target.magnitude();
  if (lc < 1e-6f || lt < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
  Vector3 uc = current / lc, ut = target / lt;
  float cosAB = Mathf::Clamp(Dot(uc, ut), -1.0f, 1.0f);
  // Nearly parallel directions leave no reliable turning plane, so only a straight move remains.
  if (cosAB > 1.0f - 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
  float angle = std::acos(cosAB);
  // A negative step turns away, but no further than straight away from target.
  float step = Mathf::Clamp(maxRadiansDelta, angle - Mathf::PI, angle);
  return TurnTowards(uc, ut, cosAB, step) * ClampedMove(lc, lt, maxMagnitudeDelta);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float k = omega * deltaTime;
  // Approximates exp(-k) without calling it: k = 1 gives 1 / 2.715, about 0.368.
  float decay = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
  Vector3 originalTo = target;
  Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  // Shifts the working target to match the clamped change.
  target = current - change;
  Vector3 temp = (currentVelocity + change * omega) * deltaTime;
  currentVelocity = (currentVelocity - temp * omega) * decay;
  Vector3 output = target + (change + temp) * decay;
  // Never overshoot the original target.
  if (Dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    currentVelocity = zero();
  }
  return output;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
  normal = normal.normalized();
  if (normal == zero()) normal = right();
  tangent = ProjectOnPlane(tangent, normal).normalized();
  if (tangent == zero()) tangent = AnyPerpendicular(normal);
}

}  // namespace eng
