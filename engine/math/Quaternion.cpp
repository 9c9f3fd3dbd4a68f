/*
 * Builds rotations from angles, axes, directions or basis vectors, reads them back as angles, and
 * inverts and blends them. LookRotation passes an orthonormal basis to FromBasis, or falls back to
 * FromToRotation when up gives no sideways direction. Results that could drift from unit length go
 * through the static Normalize, and input with no usable direction or length becomes the identity.
 * RotateTowards measures the gap with Angle and turns it into a fraction for SlerpUnclamped.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace eng {

namespace {

constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Degrees wrapped into [0, 360); values that round to 360 read 0.
float WrapDegrees(double deg) {
  double r = std::fmod(deg, 360.0);
  // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here.
  if (r < 0.0) r += 360.0;
  r += 0.0;  // -0 reads as 0
  float f = static_cast<float>(r);
  // Tested after narrowing: -1e-9 wraps to just under 360 in double but rounds to 360.0f.
  return f >= 360.0f ? 0.0f : f;
}

// Takes half the turn in radians; the axis must be unit length or the result is not a unit
// quaternion.
Quaternion AxisTurn(float halfRad, float ax, float ay, float az) {
  float s = std::sin(halfRad);
  return {ax * s, ay * s, az * s, std::cos(halfRad)};
}

}  // namespace

// ---- construction ---------------------------------------------------------------------------

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  float k = 0.5f * Mathf::Deg2Rad;
  Quaternion qx = AxisTurn(xDeg * k, 1.0f, 0.0f, 0.0f);
  Quaternion qy = AxisTurn(yDeg * k, 0.0f, 1.0f, 0.0f);
  Quaternion qz = AxisTurn(zDeg * k, 0.0f, 0.0f, 1.0f);
  // The rightmost factor acts first. eulerAngles() is derived for exactly this order, so the two
  // must change together.
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
  float len = axis.magnitude();
  if (len < 1e-6f) return identity();
  return AxisTurn(angleDeg * 0.5f * Mathf::Deg2Rad, axis.x / len, axis.y / len, axis.z / len);
}

Quaternion Quaternion::FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  // Columns r, u, f form the rotation matrix; the largest diagonal term keeps this stable.
  float trace = r.x + u.y + f.z;
  Quaternion q;
  if (trace > 0.0f) {
    // The trace equals 4w² - 1, so s is 4w. The identity basis has trace 3, giving s = 4 and w =
    // 1. In the other branches s is four times x, y or z, whichever is largest, so the divisor
    // stays well away from zero.
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  } else if (r.x > u.y && r.x > f.z) {
    float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
    q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (u.y > f.z) {
    float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
    q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
  }
  return Normalize(q);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  Vector3 r = Vector3::Cross(upwards, f);
  // The cross product shrinks to nothing when upwards is parallel to f or is zero, which leaves no
  // right axis to build from.
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  r.Normalize();
  // Up is rebuilt from f and r, so upwards need not be perpendicular to forward.
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.normalized();
  Vector3 b = to.normalized();
  if (a == Vector3::zero() || b == Vector3::zero()) return identity();
  float d = Vector3::Dot(a, b);
  // Near d = -1 both the cross product and 1 + d vanish, so the general formula below would
  // normalise rounding noise.
  if (d < -1.0f + 1e-6f) {
    // Opposite: half a turn about any perpendicular axis.
    Vector3 other = Mathf::Abs(a.x) < 0.9f ? Vector3::right() : Vector3::up();
    Vector3 axis = Vector3::Cross(a, other).normalized();
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  // (sin(t) n, 1 + cos(t)) normalises to the half-angle quaternion.
  Vector3 c = Vector3::Cross(a, b);
  // For perpendicular directions c has length 1 and w is 1, which normalises to 0.707 each: a 90
  // degree turn.
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

// ---- read-back ------------------------------------------------------------------------------

Vector3 Quaternion::eulerAngles() const {
  // Rotation matrix of q = qy * qx * qz is Ry Rx Rz: R12 = -sin(x), R02 / R22 = tan(y),
  // R10 / R11 = tan(z). Doubles keep read-back of round angles exact after wrapping.
  double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
  if (n < 1e-30) return Vector3::zero();
  double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
  double sinX = 2.0 * (qw * qx - qy * qz);
  double ex, ey, ez;
  // This also keeps the asin below within its domain when rounding lifts sinX past 1. The cutoff
  // lies about 0.08 degrees from the pole.
  if (std::abs(sinX) > 1.0 - 1e-6) {
    // Looking straight up or down: y and z turn about the same axis, so z takes 0.
    ex = std::copysign(90.0, sinX);
    // With z taken as 0 the first matrix column is (cos y, 0, -sin y), so these two terms give y.
    double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double r20 = 2.0 * (qx * qz - qw * qy);
    ey = std::atan2(-r20, r00) * kRad2Deg;
    ez = 0.0;
  } else {
    ex = std::asin(sinX) * kRad2Deg;
    ey = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy)) * kRad2Deg;
    ez = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz)) * kRad2Deg;
  }
  return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
  Quaternion q = normalized();
  // Rounding can leave w slightly beyond 1, where acos would return NaN.
  double cw = std::fmin(1.0, std::fmax(-1.0, double(q.w)));
  angleDeg = static_cast<float>(2.0 * std::acos(cw) * kRad2Deg);
  double s = std::sqrt(1.0 - cw * cw);
  // s is the sine of the half angle. Near zero the vector part holds no reliable axis; w near -1,
  // a full turn, lands here too and reads as 0 degrees.
  if (s < 1e-6) {
    axis = Vector3::right();
    angleDeg = 0.0f;
    return;
  }
  axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
}

// ---- algebra --------------------------------------------------------------------------------

Quaternion Quaternion::Inverse(Quaternion q) {
  // Dividing by the squared norm makes q times its inverse 1: (0, 0, 0, 2) has n = 4 and inverts
  // to w = 0.5.
  float n = Dot(q, q);
  if (n < 1e-30f) return identity();
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
  float mag = std::sqrt(Dot(q, q));
  if (mag < 1e-20f) return identity();
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, so the sign is dropped and the result stays within 0 to 180.
  // Both inputs must be unit length.
  float d = Mathf::Abs(Dot(a, b));
  if (d > 1.0f - 1e-6f) return 0.0f;
  return 2.0f * std::acos(Mathf::Min(d, 1.0f)) * Mathf::Rad2Deg;
}

// ---- interpolation --------------------------------------------------------------------------

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  double d = Dot(a, b);
  double sign = 1.0;
  if (d < 0.0) {
    d = -d;
    // Negating b picks its equivalent on the shorter arc; the sign is applied to its weight
    // further down.
    sign = -1.0;
  }
  double wa, wb;
  if (d > 0.9995) {
    // Nearly the same rotation: a normalised lerp is as good and avoids dividing by sin ~ 0.
    wa = 1.0 - t;
    wb = t;
  } else {
    double theta = std::acos(d);
    double sinTheta = std::sin(theta);
    // At 90 degrees between the quaternions and t = 0.5, both weights are sin(45) = 0.707.
    wa = std::sin((1.0 - t) * theta) / sinTheta;
    wb = std::sin(t * theta) / sinTheta;
  }
  wb *= sign;
  return Normalize({static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
                    static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb)});
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  float wa = 1.0f - t;
  float wb = Dot(a, b) < 0.0f ? -t : t;
  return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  // Reaching the target returns it exactly, so "arrived" checks with == hold.
  if (angle == 0.0f || maxDegreesDelta >= angle) return to;
  // The angle is non-zero here and the fraction below 1: 30 of 90 degrees gives t = 1/3. A
  // negative delta gives a negative t, which extrapolates away from the target.
  return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

}  // namespace eng
