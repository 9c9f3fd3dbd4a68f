#pragma once
// Turns a character into a ragdoll and back. Every listed bone gets a box collider and a body
// at creation (unless it has them already), kinematic while the character is Alive so the bodies follow the pose (and can be
// hit). Going Dead lifts the bones out of their hierarchy (keeping their world pose), makes the
// bodies dynamic and ties each to its parent bone with a joint that lets it swing swingLimit
// degrees, so the character goes limp and a hit flings it. Frozen holds the pose of the moment:
// the bodies turn kinematic where they are. Alive again puts the bones back under their parents
// in the rest pose. While Dead or Frozen the pose drivers (IK solvers, animators) are switched off.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Behaviour.h"
#include "engine/serialize/Reflect.h"
#include "platform/ragdoll/RagdollBone.h"
#include "platform/ragdoll/RagdollState.h"

namespace eng {
class Rigidbody;
}

namespace plat {

class RagdollController : public eng::Behaviour {
  ENG_REFLECT(RagdollController, eng::Behaviour, FIELDS(bones, poseDrivers, state_), METHODS(SetState));

 public:
  void Awake() override;

  RagdollState state() const { return state_; }
  void SetState(RagdollState state);
  // The body of bone i (null before creation or for a bone that is missing).
  eng::Rigidbody* BodyOf(size_t i) const;

  std::vector<RagdollBone> bones;
  std::vector<eng::Ref<eng::Behaviour>> poseDrivers;

 private:
  struct Rest {
    eng::Ref<eng::Transform> parent;
    eng::Vector3 position;
    eng::Quaternion rotation;
  };
  bool Valid(size_t i) const;
  void BuildBodies();
  void GoLimp();
  void Freeze();
  void Revive();
  void SetDrivers(bool on);

  RagdollState state_ = RagdollState::Alive;
  RagdollState applied_ = RagdollState::Alive;
  std::vector<Rest> rest_;
  std::vector<eng::Ref<eng::Rigidbody>> bodies_;
  std::vector<eng::Ref<eng::Component>> joints_;
  bool built_ = false;
};

}  // namespace plat
