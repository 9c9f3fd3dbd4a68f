#pragma once
// A two-bone limb solver (shoulder-elbow-wrist, hip-knee-ankle). Once per frame, in the IK phase
// after tweens and animators, it bends the mid bone and turns the root bone so that the tip
// reaches the target, with the limb's bend plane turned towards the hint.
//
// - positionWeight blends the tip's goal from where the tip is (0) to the target (1);
//   rotationWeight blends the tip's world rotation towards the target's the same way.
// - fixTransforms (on by default) puts the three bones back to the local rotations they had
//   when the solver first ran before every solve, so a rig nobody animates solves from the same
//   pose each frame instead of from its last answer. A limb that rests straight then takes its
//   bend direction from the hint alone. Under the IK system the bones go back before the frame's
//   animators run (FixTransforms), so an animated limb is solved from its animated pose.
// - A target out of reach straightens the limb towards it; a missing bone or target, or a bone
//   of zero length, leaves the pose alone (logged once).
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"
#include "platform/ik/IKSolver.h"

namespace plat {

class TwoBoneIK : public IKSolver {
  ENG_REFLECT(TwoBoneIK, IKSolver,
              FIELDS(root, mid, tip, target, hint, positionWeight, rotationWeight, fixTransforms));

 public:
  eng::Ref<eng::Transform> root;
  eng::Ref<eng::Transform> mid;
  eng::Ref<eng::Transform> tip;
  eng::Ref<eng::Transform> target;
  eng::Ref<eng::Transform> hint;  // optional
  float positionWeight = 1.0f;
  float rotationWeight = 0.0f;
  bool fixTransforms = true;

  // One solve now (the IK system calls it every frame while the component is enabled).
  void Solve() override;
  void FixTransforms() override;
  // Takes the bones' current local rotations as the pose fixTransforms returns to.
  void CaptureDefaultPose();
  bool hasDefaultPose() const { return captured_; }

 private:
  bool Usable();
  void RestoreDefaultPose();
  void Warn(const std::string& why);

  eng::Quaternion defaultRoot_, defaultMid_, defaultTip_;
  bool captured_ = false;
  bool fixed_ = false;  // FixTransforms ran since the last solve
  bool warned_ = false;
};

}  // namespace plat
