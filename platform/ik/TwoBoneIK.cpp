/*
 * Drives a single three-bone limb towards a target. Solve checks the set-up, starts from the
 * default or animated pose, hands the bending to SolveTwoBone and turns the tip last. The
 * captured_ and fixed_ flags link it to FixTransforms, which may have restored the bones earlier
 * in the frame.
 */
#include "platform/ik/TwoBoneIK.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "platform/ik/TwoBoneSolve.h"

namespace plat {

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

void TwoBoneIK::RestoreDefaultPose() {
  root->SetLocalRotation(defaultRoot_);
  mid->SetLocalRotation(defaultMid_);
  tip->SetLocalRotation(defaultTip_);
}

void TwoBoneIK::FixTransforms() {
  if (!fixTransforms || !root || !mid || !tip) return;
  if (!captured_) CaptureDefaultPose();
  RestoreDefaultPose();
  fixed_ = true;
}

void TwoBoneIK::Solve() {
  if (!Usable()) return;
  if (!captured_) CaptureDefaultPose();
  // Skipped when FixTransforms already ran, as restoring now would discard the animators' pose.
  if (fixTransforms && !fixed_) RestoreDefaultPose();
  fixed_ = false;
  const float wp = eng::Mathf::Clamp01(positionWeight);
  const float wr = eng::Mathf::Clamp01(rotationWeight);
  // Worked out before the bones turn, because the solve carries the tip along and would change the
  // rotation being blended from.
  const eng::Quaternion tipGoal = eng::Quaternion::Slerp(tip->rotation(), target->rotation(), wr);
  if (wp > 0.0f) {
    const eng::Vector3 goal = eng::Vector3::Lerp(tip->position(), target->position(), wp);
    const eng::Vector3 hintAt = hint ? hint->position() : eng::Vector3::zero();
    if (SolveTwoBone(*root, *mid, *tip, goal, hint ? &hintAt : nullptr) == TwoBoneSolveResult::ZeroLengthBone)
      Warn("has a bone of zero length");
  }
  // At weight zero the tip simply keeps the turn its parent bones gave it.
  if (wr > 0.0f) tip->SetRotation(tipGoal);
}

}  // namespace plat

ENG_REGISTER(plat::TwoBoneIK);
