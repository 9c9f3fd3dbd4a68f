#pragma once
// A small biped for the full-body solver's tests and benchmark: pelvis 1 m up, a rigid chest,
// arms held out sideways with the elbows bent slightly back, legs with the knees bent slightly
// forward, and one goal object per effector resting on its body part.
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "platform/ik/FullBodyBipedIK.h"

namespace plat::test {

struct BipedRig {
  eng::Transform *root, *pelvis, *chest;
  eng::Transform *body, *leftHandGoal, *rightHandGoal, *leftFootGoal, *rightFootGoal;
  FullBodyBipedIK* ik;

  static eng::Transform* Bone(const char* name, eng::Transform* parent, eng::Vector3 local) {
    eng::Transform* t = eng::GameObject::Create(name, parent)->transform();
    t->SetLocalPosition(local);
    return t;
  }
  static IKLimb Limb(eng::Transform* parent, const char* name, eng::Vector3 at, eng::Vector3 mid, eng::Vector3 tip) {
    IKLimb limb;
    limb.upper = Bone(name, parent, at);
    limb.mid = Bone("mid", limb.upper.Get(), mid);
    limb.tip = Bone("tip", limb.mid.Get(), tip);
    return limb;
  }
  eng::Transform* Goal(const char* name, IKEffector& effector, eng::Transform* on) {
    eng::Transform* g = eng::GameObject::Create(name, root)->transform();
    g->SetPositionAndRotation(on->position(), on->rotation());
    effector.target = g;
    return g;
  }

  BipedRig() {
    root = eng::GameObject::Create("Biped")->transform();
    pelvis = Bone("body_d", root, {0, 1, 0});
    chest = Bone("body_u", pelvis, {0, 0.45f, 0});
    ik = root->gameObject()->AddComponent<FullBodyBipedIK>();
    ik->pelvis = pelvis;
    ik->leftArm = Limb(chest, "arm_l", {-0.25f, 0.1f, 0}, {-0.3f, 0, -0.02f}, {-0.28f, 0, 0.02f});
    ik->rightArm = Limb(chest, "arm_r", {0.25f, 0.1f, 0}, {0.3f, 0, -0.02f}, {0.28f, 0, 0.02f});
    ik->leftLeg = Limb(pelvis, "leg_l", {-0.15f, -0.05f, 0}, {0, -0.45f, 0.03f}, {0, -0.45f, -0.03f});
    ik->rightLeg = Limb(pelvis, "leg_r", {0.15f, -0.05f, 0}, {0, -0.45f, 0.03f}, {0, -0.45f, -0.03f});
    body = Goal("BodyGoal", ik->body, pelvis);
    leftHandGoal = Goal("LeftHandGoal", ik->leftHand, ik->leftArm.tip.Get());
    rightHandGoal = Goal("RightHandGoal", ik->rightHand, ik->rightArm.tip.Get());
    leftFootGoal = Goal("LeftFootGoal", ik->leftFoot, ik->leftLeg.tip.Get());
    rightFootGoal = Goal("RightFootGoal", ik->rightFoot, ik->rightLeg.tip.Get());
  }
};

}  // namespace plat::test
