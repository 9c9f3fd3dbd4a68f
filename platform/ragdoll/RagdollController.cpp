/*
 * Moves a character between posed, limp and held by reparenting its bones, switching its bodies
 * between kinematic and dynamic, and adding or destroying joints. Awake records the rest pose and
 * builds the bodies, then runs the serialized state through SetState, which picks GoLimp, Freeze
 * or Revive. The lists bones, rest_ and bodies_ share one index, so a bone without a transform
 * still takes an empty slot in the other two.
 */
#include "platform/ragdoll/RagdollController.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace plat {

bool RagdollController::Valid(size_t i) const { return i < bones.size() && bones[i].bone; }

eng::Rigidbody* RagdollController::BodyOf(size_t i) const { return i < bodies_.size() ? bodies_[i].Get() : nullptr; }

void RagdollController::Awake() {
  rest_.clear();
  for (size_t i = 0; i < bones.size(); ++i) {
    if (!Valid(i)) {
      eng::Debug::LogWarning("RAGDOLL: bone " + std::to_string(i) + " of '" + gameObject()->name() +
                             "' names no transform; it stays out of the ragdoll");
      rest_.push_back({});
      continue;
    }
    eng::Transform* t = bones[i].bone.Get();
    rest_.push_back({t->parent(), t->localPosition(), t->localRotation()});
  }
  BuildBodies();
  // The loaded state may already be Dead or Frozen. Starting both fields at Alive makes SetState
  // see a change and do the work; if Alive is wanted, nothing runs.
  const RagdollState wanted = state_;
  state_ = applied_ = RagdollState::Alive;
  SetState(wanted);
}

// Kinematic bodies follow the pose while alive, so the character can be hit where it stands.
void RagdollController::BuildBodies() {
  bodies_.assign(bones.size(), nullptr);
  for (size_t i = 0; i < bones.size(); ++i) {
    if (!Valid(i)) continue;
    eng::GameObject* go = bones[i].bone->gameObject();
    // A bone that already has its collider or body (authored, or referenced by a level) keeps it.
    if (!go->GetComponent<eng::Collider>()) {
      auto* box = go->AddComponent<eng::BoxCollider>();
      box->SetCenter(bones[i].center);
      box->SetSize(bones[i].size);
    }
    auto* body = go->GetComponent<eng::Rigidbody>();
    if (!body) {
      body = go->AddComponent<eng::Rigidbody>();
      // A mass of 0 or less becomes 1. A body that was already there keeps its own mass, but is
      // still made kinematic below.
      body->SetMass(bones[i].mass > 0.0f ? bones[i].mass : 1.0f);
    }
    body->SetIsKinematic(true);
    bodies_[i] = body;
  }
  built_ = true;
}

void RagdollController::SetDrivers(bool on) {
  for (auto& driver : poseDrivers)
    if (driver) driver->SetEnabled(on);
}

void RagdollController::SetState(RagdollState state) {
  state_ = state;
  // Before Awake the request is just stored in state_, and Awake applies it later. Asking for the
  // applied state again does nothing.
  if (!built_ || state == applied_) return;
  switch (state) {
    case RagdollState::Dead: GoLimp(); break;
    case RagdollState::Frozen: Freeze(); break;
    case RagdollState::Alive: Revive(); break;
  }
  applied_ = state;
}

// Bodies that hang from each other must be siblings: each writes its own world pose.
void RagdollController::GoLimp() {
  SetDrivers(false);
  // Joints survive Freeze, so Dead, Frozen, Dead skips this block the second time and just frees
  // the bodies.
  if (joints_.empty()) {
    for (size_t i = 0; i < bones.size(); ++i)
      if (Valid(i)) bones[i].bone->SetParent(transform(), true);
    for (size_t i = 0; i < bones.size(); ++i) {
      const int p = bones[i].parent;
      // No joint for a root (-1), an empty entry, a parent index past the end of the list or a
      // bone that names itself.
      if (!Valid(i) || p < 0 || !Valid(static_cast<size_t>(p)) || p == static_cast<int>(i)) continue;
      auto* joint = bones[i].bone->gameObject()->AddComponent<eng::ConfigurableJoint>();
      joint->SetConnectedBody(bodies_[p].Get());
      joint->SetXMotion(eng::ConfigurableJointMotion::Locked);
      joint->SetYMotion(eng::ConfigurableJointMotion::Locked);
      joint->SetZMotion(eng::ConfigurableJointMotion::Locked);
      for (auto axis : {&eng::ConfigurableJoint::SetAngularXMotion, &eng::ConfigurableJoint::SetAngularYMotion,
                        &eng::ConfigurableJoint::SetAngularZMotion})
        (joint->*axis)(eng::ConfigurableJointMotion::Limited);
      // A limit of 45 gives X the range -45 to 45; Y and Z take the single value 45.
      const float swing = bones[i].swingLimit;
      joint->SetLowAngularXLimit({-swing, 0.0f});
      joint->SetHighAngularXLimit({swing, 0.0f});
      joint->SetAngularYLimit({swing, 0.0f});
      joint->SetAngularZLimit({swing, 0.0f});
      joints_.push_back(joint);
    }
  }
  // Comes last, so the bodies turn dynamic with their hierarchy and joints already in place.
  for (auto& body : bodies_)
    if (body) body->SetIsKinematic(false);
}

void RagdollController::Freeze() {
  // Frozen can follow Alive directly, when the drivers are still on and would go on moving the
  // pose.
  SetDrivers(false);
  for (auto& body : bodies_)
    if (body) {
      body->SetIsKinematic(true);
    }
}

// Undoes GoLimp: joints go first, then the bodies stop simulating, then the bones return. The
// drivers come back on last, when the rest pose is in place.
void RagdollController::Revive() {
  for (auto& joint : joints_)
    if (joint) eng::Object::Destroy(joint.Get());
  // An empty list is what tells the next GoLimp to lift the bones and build joints again.
  joints_.clear();
  for (auto& body : bodies_)
    if (body) body->SetIsKinematic(true);
  for (size_t i = 0; i < bones.size(); ++i) {
    if (!Valid(i)) continue;
    // The recorded pose is local to the old parent, so the parent has to be back before it is set.
    bones[i].bone->SetParent(rest_[i].parent.Get(), false);
    bones[i].bone->SetLocalPositionAndRotation(rest_[i].position, rest_[i].rotation);
  }
  SetDrivers(true);
}

}  // namespace plat

ENG_REGISTER(plat::RagdollBone);
ENG_REGISTER(plat::RagdollController);
