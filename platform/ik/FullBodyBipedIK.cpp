/*
 * Poses a character by moving its pelvis first and then reaching with each arm and leg. Solve
 * restores the rest pose if FixTransforms has not already done so this frame, lets SolveBody shift
 * and turn the pelvis, then runs SolveLimb on each usable limb. That order matters, because moving
 * the pelvis carries the limbs along and so changes where they reach from. Limbs() pairs bones,
 * effector and stored rest pose for all the passes.
 */
#include "platform/ik/FullBodyBipedIK.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "platform/ik/TwoBoneSolve.h"

namespace plat {

using eng::Quaternion;
using eng::Vector3;

IKEffector& FullBodyBipedIK::GetEffector(FullBodyEffector which) {
  switch (which) {
    case FullBodyEffector::Body: return body;
    case FullBodyEffector::LeftHand: return leftHand;
    case FullBodyEffector::RightHand: return rightHand;
    case FullBodyEffector::LeftFoot: return leftFoot;
    case FullBodyEffector::RightFoot: return rightFoot;
  }
  // Reached only by a value outside the enum, which gets the body effector.
  return body;
}

std::array<FullBodyBipedIK::LimbRef, 4> FullBodyBipedIK::Limbs() {
  return {LimbRef{&leftArm, &leftHand, &rest_[0], "left arm"}, LimbRef{&rightArm, &rightHand, &rest_[1], "right arm"},
          LimbRef{&leftLeg, &leftFoot, &rest_[2], "left leg"}, LimbRef{&rightLeg, &rightFoot, &rest_[3], "right leg"}};
}

void FullBodyBipedIK::Warn(const std::string& why) {
  // One flag serves the whole component, so the first problem logged silences later ones, even
  // those of another limb.
  if (warned_) return;
  warned_ = true;
  eng::Debug::LogWarning("IK: FullBodyBipedIK on '" + gameObject()->name() + "' " + why +
                         "; that part keeps its pose");
}

// A limb with no bones at all is simply not rigged; one with some of them is a set-up mistake.
bool FullBodyBipedIK::LimbUsable(const LimbRef& limb) {
  const IKLimb& b = *limb.bones;
  if (!b.upper && !b.mid && !b.tip) return false;
  if (!b.upper || !b.mid || !b.tip) {
    Warn(std::string("needs upper, mid and tip bones for the ") + limb.name);
    return false;
  }
  // The solve turns upper and expects mid and tip to follow, and SolveBody expects the whole limb
  // to follow the pelvis.
  if (!b.mid->IsChildOf(b.upper.Get()) || !b.tip->IsChildOf(b.mid.Get()) || !b.upper->IsChildOf(pelvis.Get())) {
    Warn(std::string("needs the ") + limb.name + " chained under the pelvis, mid under upper, tip under mid");
    return false;
  }
  return true;
}

// Local values are stored, so the rest pose stays valid while the character's parent moves or
// turns. Without a pelvis nothing is marked as captured, and a later call tries again.
void FullBodyBipedIK::CaptureDefaultPose() {
  if (!pelvis) return;
  restPelvisPosition_ = pelvis->localPosition();
  restPelvisRotation_ = pelvis->localRotation();
  for (const LimbRef& limb : Limbs()) {
    const IKLimb& b = *limb.bones;
    if (!b.upper || !b.mid || !b.tip) continue;
    *limb.rest = {b.upper->localRotation(), b.mid->localRotation(), b.tip->localRotation()};
  }
  captured_ = true;
}

void FullBodyBipedIK::RestorePose() {
  pelvis->SetLocalPositionAndRotation(restPelvisPosition_, restPelvisRotation_);
  for (const LimbRef& limb : Limbs()) {
    const IKLimb& b = *limb.bones;
    if (!b.upper || !b.mid || !b.tip) continue;
    b.upper->SetLocalRotation(limb.rest->upper);
    b.mid->SetLocalRotation(limb.rest->mid);
    b.tip->SetLocalRotation(limb.rest->tip);
  }
}

void FullBodyBipedIK::FixTransforms() {
  if (!fixTransforms || !pelvis) return;
  if (!captured_) CaptureDefaultPose();
  RestorePose();
  fixed_ = true;
}

void FullBodyBipedIK::Solve() {
  if (!pelvis) {
    Warn("needs a pelvis");
    return;
  }
  if (!captured_) CaptureDefaultPose();
  // Restoring a second time would wipe out what the animators wrote after FixTransforms. The flag
  // counts for one solve only.
  if (fixTransforms && !fixed_) RestorePose();
  fixed_ = false;
  SolveBody();
  for (const LimbRef& limb : Limbs())
    if (LimbUsable(limb)) SolveLimb(limb);
}

// The goal a limb's tip reaches for this frame; false when it has none (or a broken one).
bool FullBodyBipedIK::GoalOf(const LimbRef& limb, Vector3& goal) {
  const IKEffector& e = *limb.effector;
  const float w = eng::Mathf::Clamp01(e.positionWeight);
  if (!e.target || w <= 0.0f) return false;
  const Vector3 at = e.target->position();
  if (!at.IsFinite()) {
    Warn(std::string("has a goal that is not a finite point for the ") + limb.name);
    return false;
  }
  // Blends from where the tip is now. LimbPull asks before the pelvis moves and SolveLimb
  // afterwards, so at a partial weight the two can get different goals.
  goal = Vector3::Lerp(limb.bones->tip->position(), at, w);
  return true;
}

// The sum of what the hand and foot goals out of reach drag the body by.
Vector3 FullBodyBipedIK::LimbPull() {
  Vector3 total = Vector3::zero();
  for (const LimbRef& limb : Limbs()) {
    Vector3 goal;
    const float pull = eng::Mathf::Clamp01(limb.effector->pull);
    if (pull <= 0.0f || !LimbUsable(limb) || !GoalOf(limb, goal)) continue;
    const IKLimb& b = *limb.bones;
    const float reach = Vector3::Distance(b.upper->position(), b.mid->position()) +
                        Vector3::Distance(b.mid->position(), b.tip->position());
    const Vector3 toGoal = goal - b.upper->position();
    // With two bones of 0.3 the reach is 0.6; a goal 1.0 away leaves an excess of 0.4, and a pull
    // of 0.5 drags the body 0.2 towards it. A goal within reach gives a negative excess and no
    // drag.
    const float excess = toGoal.magnitude() - reach;
    if (excess > 0.0f) total += toGoal.normalized() * (excess * pull);
  }
  return total;
}

void FullBodyBipedIK::SolveBody() {
  const float wp = body.target ? eng::Mathf::Clamp01(body.positionWeight) : 0.0f;
  const float wr = body.target ? eng::Mathf::Clamp01(body.rotationWeight) : 0.0f;
  // A body weight of 0.25 leaves three quarters of the limb pull; at 1 the body goal alone
  // decides.
  Vector3 shift = LimbPull() * (1.0f - wp);
  if (wp > 0.0f) {
    const Vector3 at = body.target->position();
    if (at.IsFinite()) shift += (at - pelvis->position()) * wp;
    else Warn("has a body goal that is not a finite point");
  }
  if (shift.sqrMagnitude() > 0.0f) pelvis->SetPosition(pelvis->position() + shift);
  // wr is above zero only when body.target is set, so the target can be read here.
  if (wr > 0.0f && body.target->rotation().IsFinite())
    pelvis->SetRotation(Quaternion::Slerp(pelvis->rotation(), body.target->rotation(), wr));
}

// Past the elbow or knee, away from the line between the limb's ends: the side it bends to now.
Vector3 FullBodyBipedIK::RestSideHint(const IKLimb& b) const {
  const Vector3 mid = b.mid->position();
  // With ends at (0, 0, 0) and (0, -2, 0) and mid at (0.1, -1, 0), the hint is (0.2, -1, 0). A
  // straight limb yields a point on its own line, which gives no bend direction.
  return mid + (mid - (b.upper->position() + b.tip->position()) * 0.5f);
}

void FullBodyBipedIK::SolveLimb(const LimbRef& limb) {
  const IKLimb& b = *limb.bones;
  const IKEffector& e = *limb.effector;
  Vector3 goal;
  if (GoalOf(limb, goal)) {
    const Vector3 hint = b.bendGoal ? b.bendGoal->position() : RestSideHint(b);
    // A goal right on the upper bone's position returns GoalOnRoot instead, which leaves the bones
    // unturned and is not logged.
    if (SolveTwoBone(*b.upper, *b.mid, *b.tip, goal, &hint) == TwoBoneSolveResult::ZeroLengthBone)
      Warn(std::string("has a bone of zero length in the ") + limb.name);
  }
  // Comes last because turning the upper and mid bones also turns the tip. It works without a
  // position goal too.
  const float wr = e.target ? eng::Mathf::Clamp01(e.rotationWeight) : 0.0f;
  if (wr > 0.0f && e.target->rotation().IsFinite())
    b.tip->SetRotation(Quaternion::Slerp(b.tip->rotation(), e.target->rotation(), wr));
}

}  // namespace plat

ENG_REGISTER(plat::IKEffector);
ENG_REGISTER(plat::IKLimb);
ENG_REGISTER(plat::FullBodyBipedIK);
