/*
 * Supplies the parts from which animator tests assemble a controller, and a fixture with bones for
 * it to move. PoseClip feeds State, and states and transitions go into a layer of an
 * AnimatorController. MakeAnimator then puts an Animator with that controller on the rig's root,
 * and tests step frames and read bone angles through ZOf.
 */
#pragma once
// Builds a tiny rig (root / arm / hand) and controllers in code for the animator tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "tests/support/EngineFixture.h"

namespace eng::test {

// A clip holding `path` turned `endDegrees` about z for `length` seconds.
inline Asset<AnimationClip> PoseClip(const std::string& path, float endDegrees, float length = 1.0f, bool loop = false) {
  auto clip = std::make_shared<AnimationClip>();
  clip->loop = loop;
  BoneCurve curve;
  curve.path = path;
  // Both keys carry the same rotation, so the pose is constant at any time; the second key is
  // there to give the clip its length.
  curve.keys.keys = {{0.0f, Quaternion::Euler(0, 0, endDegrees)}, {length, Quaternion::Euler(0, 0, endDegrees)}};
  clip->curves.push_back(curve);
  // The asset name joins path and angle, as in "test/arm90.000000".
  return Asset<AnimationClip>("test/" + path + std::to_string(endDegrees), clip);
}

// A state without a clip is enough for tests about control flow, and machine names the group the
// state belongs to.
inline AnimatorState State(const std::string& name, Asset<AnimationClip> clip = {}, std::string machine = {}) {
  AnimatorState s;
  s.name = name;
  s.clip = std::move(clip);
  s.machine = std::move(machine);
  return s;
}

inline AnimatorTransition Transition(const std::string& from, const std::string& to,
                                     std::vector<AnimatorCondition> conditions, float duration = 0.0f) {
  AnimatorTransition t;
  t.from = from;
  t.to = to;
  t.conditions = std::move(conditions);
  t.duration = duration;
  return t;
}

// Curve paths are relative to the root: "arm" drives the arm and "arm/hand" the hand.
class AnimatorTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    root = GameObject::Create("Rig");
    arm = GameObject::Create("arm");
    arm->transform()->SetParent(root->transform(), false);
    hand = GameObject::Create("hand");
    hand->transform()->SetParent(arm->transform(), false);
  }

  // Z angle of a bone's local rotation, in (-180, 180].
  static float ZOf(const GameObject* go) {
    // Brings angles above 180 down by a full turn, so 330 reads as -30 and small negative turns
    // compare simply.
    float z = go->transform()->localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  }

  Animator* MakeAnimator(std::shared_ptr<AnimatorController> c) {
    controller = std::move(c);
    auto* a = root->AddComponent<Animator>();
    a->SetController(Asset<AnimatorController>("test/controller", controller));
    return a;
  }

  GameObject* root = nullptr;
  GameObject* arm = nullptr;
  GameObject* hand = nullptr;
  // Keeps the controller shared between the test and the asset handed to the Animator.
  std::shared_ptr<AnimatorController> controller;
};

}  // namespace eng::test
