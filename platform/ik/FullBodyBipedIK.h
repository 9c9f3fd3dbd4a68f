#pragma once
// A full-body biped solver: a body effector on the pelvis and four limb effectors (both hands,
// both feet), each with a goal (an effector's target, usually a scene object the player drags),
// a position weight and a rotation weight. Once per frame, in the IK phase:
//
// 1. With fixTransforms (on by default) the pelvis and every limb bone go back to the local pose
//    they had when the solver first ran, so the answer never drifts. Under the IK system this
//    happens before the frame's animators (FixTransforms), so an animated character is solved
//    from its animated pose; a Solve() called on its own does it first.
// 2. The body effector moves the pelvis towards its target by positionWeight and turns it by
//    rotationWeight. Every bone hangs under the pelvis, so the limbs come with it: a limb
//    without a goal keeps its pose relative to the body, a limb with one reaches for it again
//    from where the body now is. What the body effector leaves free (1 - positionWeight) a hand
//    or foot goal out of reach may take: the body is dragged by `pull` times the shortfall.
// 3. Each limb is solved as a two-bone chain towards its goal (blended by positionWeight from
//    where the tip is), bending towards its bendGoal or, without one, to its rest side; then the
//    hand or foot turns towards the target's rotation by rotationWeight.
//
// Limits (what this solver is not):
// - No spine, neck or head solving: the chain from the pelvis to the shoulders is rigid, so a
//   hand goal never bends the torso; only the pelvis moves and turns.
// - No joint limits or twist limits: a goal behind the body is reached the shortest way, which
//   may bend an elbow or knee backwards when the bendGoal is on the wrong side.
// - One pass, no iterations between the body and the limbs: limb pulls are summed, not balanced,
//   so two opposing out-of-reach goals simply cancel.
// - A goal out of reach straightens the limb towards it; bone lengths never stretch.
// - Bad set-up (a missing pelvis, a limb with some bones missing or out of chain order, a bone of
//   zero length) or a goal that is not a finite point leaves that part of the pose alone and is
//   logged once.
#include <string>
#include <array>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "platform/ik/IKEffector.h"
#include "platform/ik/IKLimb.h"
#include "platform/ik/IKSolver.h"

namespace plat {

enum class FullBodyEffector { Body, LeftHand, RightHand, LeftFoot, RightFoot };

class FullBodyBipedIK : public IKSolver {
  ENG_REFLECT(FullBodyBipedIK, IKSolver,
              FIELDS(pelvis, leftArm, rightArm, leftLeg, rightLeg, body, leftHand, rightHand, leftFoot, rightFoot,
                     fixTransforms));

 public:
  eng::Ref<eng::Transform> pelvis;
  IKLimb leftArm, rightArm, leftLeg, rightLeg;
  IKEffector body, leftHand, rightHand, leftFoot, rightFoot;
  bool fixTransforms = true;

  IKEffector& GetEffector(FullBodyEffector which);
  // One solve now (the IK system calls it every frame while the component is enabled).
  void Solve() override;
  void FixTransforms() override;
  // Takes the pelvis's and the bones' current local pose as the pose fixTransforms returns to.
  void CaptureDefaultPose();

 private:
  struct LimbPose {
    eng::Quaternion upper, mid, tip;
  };
  struct LimbRef {
    IKLimb* bones;
    IKEffector* effector;
    LimbPose* rest;
    const char* name;
  };

  std::array<LimbRef, 4> Limbs();  // on the stack: the solver runs every frame
  bool LimbUsable(const LimbRef& limb);
  void RestorePose();
  void SolveBody();
  eng::Vector3 LimbPull();
  void SolveLimb(const LimbRef& limb);
  bool GoalOf(const LimbRef& limb, eng::Vector3& goal);
  eng::Vector3 RestSideHint(const IKLimb& bones) const;
  void Warn(const std::string& why);

  eng::Vector3 restPelvisPosition_;
  eng::Quaternion restPelvisRotation_;
  LimbPose rest_[4];
  bool captured_ = false;
  bool fixed_ = false;  // FixTransforms ran since the last solve
  bool warned_ = false;
};

}  // namespace plat
