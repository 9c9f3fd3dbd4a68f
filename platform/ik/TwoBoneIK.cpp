#include "platform/ik/TwoBoneIK.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "platform/ik/IKSystem.h"

namespace plat {
namespace {

constexpr float kSqrEpsilon = 1e-8f;

// The angle (radians) opposite side `opposite` in a triangle with the other two sides given.
float TriangleAngle(float opposite, float side1, float side2) {
  const float c = (side1 * side1 + side2 * side2 - opposite * opposite) / (2.0f * side1 * side2);
  return std::acos(eng::Mathf::Clamp(c, -1.0f, 1.0f));
}

}  // namespace

void TwoBoneIK::OnEnable() { IKSystem::Get().Add(this); }

void TwoBoneIK::OnDisable() {
  if (IKSystem* system = IKSystem::Find()) system->Remove(this);
}

void TwoBoneIK::CaptureDefaultPose() {
  if (!root || !mid || !tip) return;
  defaultRoot_ = root->localRotation();
  defaultMid_ = mid->localRotation();
  defaultTip_ = tip->localRotation();
  captured_ = true;
}

void TwoBoneIK::Warn(const std::string& why) {
  if (warned_) return;
  warned_ = true;
  eng::Debug::LogWarning("IK: TwoBoneIK on '" + gameObject()->name() + "' " + why + "; the limb keeps its pose");
}

bool TwoBoneIK::Usable() {
  if (!root || !mid || !tip || !target) {
    Warn("needs root, mid, tip and target");
    return false;
  }
  if (!mid->IsChildOf(root.Get()) || !tip->IsChildOf(mid.Get())) {
    Warn("needs mid under root and tip under mid");
    return false;
  }
  return true;
}

void TwoBoneIK::Solve() {
  if (!Usable()) return;
  if (!captured_) CaptureDefaultPose();
  if (fixTransforms) {
    root->SetLocalRotation(defaultRoot_);
    mid->SetLocalRotation(defaultMid_);
    tip->SetLocalRotation(defaultTip_);
  }
  const float wp = eng::Mathf::Clamp01(positionWeight);
  const float wr = eng::Mathf::Clamp01(rotationWeight);
  const eng::Quaternion tipGoal = eng::Quaternion::Slerp(tip->rotation(), target->rotation(), wr);
  if (wp > 0.0f) SolveWith(eng::Vector3::Lerp(tip->position(), target->position(), wp));
  if (wr > 0.0f) tip->SetRotation(tipGoal);
}

void TwoBoneIK::SolveWith(const eng::Vector3& goal) {
  using eng::Quaternion;
  using eng::Vector3;
  const Vector3 a = root->position();
  const Vector3 b = mid->position();
  const Vector3 c = tip->position();
  const Vector3 ab = b - a, bc = c - b, at = goal - a;
  const float abLen = ab.magnitude(), bcLen = bc.magnitude();
  if (abLen * abLen < kSqrEpsilon || bcLen * bcLen < kSqrEpsilon) {
    Warn("has a bone of zero length");
    return;
  }
  if (at.sqrMagnitude() < kSqrEpsilon) return;  // a goal on the root has no direction to reach in
  const bool hasHint = static_cast<bool>(hint);

  // Bend about the pose's own bend axis; a straight limb takes it from the hint, then the goal.
  Vector3 axis = Vector3::Cross(ab, bc);
  if (axis.sqrMagnitude() < kSqrEpsilon && hasHint) axis = Vector3::Cross(hint->position() - a, bc);
  if (axis.sqrMagnitude() < kSqrEpsilon) axis = Vector3::Cross(at, bc);
  if (axis.sqrMagnitude() < kSqrEpsilon) axis = Vector3::up();
  axis = axis.normalized();

  const float oldAngle = TriangleAngle((c - a).magnitude(), abLen, bcLen);
  const float newAngle = TriangleAngle(at.magnitude(), abLen, bcLen);
  const float half = 0.5f * (oldAngle - newAngle);
  const float s = std::sin(half);
  const Quaternion bend(axis.x * s, axis.y * s, axis.z * s, std::cos(half));
  mid->SetRotation(bend * mid->rotation());

  // Swing the whole limb so the tip points at the goal.
  root->SetRotation(Quaternion::FromToRotation(tip->position() - a, at) * root->rotation());

  // Turn the limb about the root-goal line so the mid bone leans towards the hint.
  if (!hasHint) return;
  const Vector3 ac = tip->position() - a;
  if (ac.sqrMagnitude() < kSqrEpsilon) return;
  const Vector3 acDir = ac.normalized();
  const Vector3 abNow = mid->position() - a;
  const Vector3 ah = hint->position() - a;
  const Vector3 abProj = abNow - acDir * Vector3::Dot(abNow, acDir);
  const Vector3 ahProj = ah - acDir * Vector3::Dot(ah, acDir);
  const float reach = abLen + bcLen;
  // About the line itself: a half turn from FromToRotation could pick any axis and flip the limb.
  if (abProj.sqrMagnitude() > reach * reach * 0.001f && ahProj.sqrMagnitude() > kSqrEpsilon)
    root->SetRotation(Quaternion::AngleAxis(Vector3::SignedAngle(abProj, ahProj, acDir), acDir) * root->rotation());
}

}  // namespace plat

ENG_REGISTER(plat::TwoBoneIK);
