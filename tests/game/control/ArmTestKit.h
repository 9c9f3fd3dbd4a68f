#pragma once
// A planar two-bone arm for the arm tests: the rig (shoulder at the origin, elbow 1 m and wrist
// 2 m along +x, target, hint, hint preset, IK solver) and the physical arm (upper arm and
// forearm bodies on sprung hinges about z, gravity off), plus pointer helpers that move in
// reference-screen pixels, so one pixel is 0.1 axis units.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/math/Vector2.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/PlayerPrefs.h"
#include "game/control/arm/ArmDragCore.h"
#include "platform/ik/TwoBoneIK.h"
#include "tests/support/EngineFixture.h"

namespace arm_test {

using eng::GameObject;
using eng::Transform;
using eng::Vector2;
using eng::Vector3;

struct Arm {
  Transform* root = nullptr;  // parent of the rig, the target and the hints
  Transform *shoulder = nullptr, *elbow = nullptr, *wrist = nullptr;
  Transform *target = nullptr, *hint = nullptr, *newHint = nullptr, *wristMarker = nullptr;
  plat::TwoBoneIK* ik = nullptr;
  eng::Rigidbody *upper = nullptr, *fore = nullptr;
  eng::HingeJoint *shoulderHinge = nullptr, *elbowHinge = nullptr;
};

class ArmFixture : public eng::test::EngineFixture {
 public:
  static constexpr eng::JointSpring kSpring{3000.0f, 80.0f, 0.0f};

  // The arm template reads the equipped skin and items from the player's store.
  void SetUp() override {
    EngineFixture::SetUp();
    prefsDir_ = std::filesystem::temp_directory_path() /
                ("stretchy-arm-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(prefsDir_);
    eng::PlayerPrefs::Open(prefsDir_ / "prefs.sqlite");
  }
  void TearDown() override {
    EngineFixture::TearDown();
    eng::PlayerPrefs::Close();
    std::filesystem::remove_all(prefsDir_);
  }

  Arm BuildArm(bool withIK) {
    Arm a;
    a.root = GameObject::Create("Arm")->transform();
    a.shoulder = Child("RigShoulder", a.root, {0, 0, 0});
    a.elbow = Child("RigElbow", a.shoulder, {1, 0, 0});
    a.wrist = Child("RigWrist", a.elbow, {1, 0, 0});
    a.target = Child("Target", a.root, {3, 3, 0});
    a.hint = Child("Hint", a.root, {1, 0.5f, 0});
    a.newHint = Child("NewHintPos", a.root, {1, 1.5f, 0});
    a.wristMarker = Child("WristMarker", a.root, {2, 0, 0});
    if (withIK) {
      a.ik = a.root->gameObject()->AddComponent<plat::TwoBoneIK>();
      a.ik->root = a.shoulder;
      a.ik->mid = a.elbow;
      a.ik->tip = a.wrist;
      a.ik->target = a.target;
      a.ik->hint = a.hint;
    }
    a.upper = Segment("UpperArm", {0, 0, 0});
    a.fore = Segment("Forearm", {1, 0, 0});
    a.shoulderHinge = Hinge(a.upper, nullptr);
    a.elbowHinge = Hinge(a.fore, a.upper);
    return a;
  }

  template <typename T>
  T* AddDrag(const Arm& a, MovementType type = MovementType::HxVy, float sensitivity = 6.0f) {
    T* b = a.root->gameObject()->AddComponent<T>();
    b->rigSd = a.shoulder;
    b->rigEb = a.elbow;
    b->rigWr = a.wrist;
    b->rigTarget = a.target;
    b->transfWrist = a.wristMarker;
    b->transfHint = a.hint;
    b->newHintPos = a.newHint;
    b->hjSd = a.shoulderHinge;
    b->hjEb = a.elbowHinge;
    b->movementType = type;
    b->mouseSensitive = sensitivity;
    b->limitAxis = Axis::Y;
    b->separatePoint = -10.0f;  // no floor unless a test sets one
    return b;
  }

  // ---- pointer, in reference pixels; each call is one frame ----
  void Press(Vector2 at = {540, 960}, Vector2 moveInSameFrame = {0, 0}) {
    pointer_ = at;
    eng::Input::QueuePointer(eng::PointerEventType::Down, eng::InputScript::ReferenceToScreen(at));
    if (moveInSameFrame != Vector2(0, 0)) Queue(moveInSameFrame);
    Step();
  }
  void Move(Vector2 by, float dt = kFrame) {
    Queue(by);
    Step(1, dt);
  }
  void Release() {
    eng::Input::QueuePointer(eng::PointerEventType::Up, eng::InputScript::ReferenceToScreen(pointer_));
    Step();
  }

  static Transform* Child(const char* name, Transform* parent, Vector3 local) {
    Transform* t = GameObject::Create(name, parent)->transform();
    t->SetLocalPosition(local);
    return t;
  }

 private:
  void Queue(Vector2 by) {
    pointer_ = pointer_ + by;
    eng::Input::QueuePointer(eng::PointerEventType::Move, eng::InputScript::ReferenceToScreen(pointer_));
  }
  // A 1 m bar from its pivot along +x.
  static eng::Rigidbody* Segment(const char* name, Vector3 pivot) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(pivot);
    auto* c = go->AddComponent<eng::CapsuleCollider>();
    c->SetDirection(0);
    c->SetCenter({0.5f, 0, 0});
    c->SetHeight(1.0f);
    c->SetRadius(0.1f);
    auto* rb = go->AddComponent<eng::Rigidbody>();
    rb->SetUseGravity(false);
    return rb;
  }
  static eng::HingeJoint* Hinge(eng::Rigidbody* own, eng::Rigidbody* connected) {
    auto* h = own->gameObject()->AddComponent<eng::HingeJoint>();
    h->SetConnectedBody(connected);
    h->SetAxis({0, 0, 1});
    h->SetUseSpring(true);
    h->SetSpring(kSpring);
    return h;
  }
  Vector2 pointer_{540, 960};
 private:
  std::filesystem::path prefsDir_;
};

inline ::testing::AssertionResult Near(Vector3 a, Vector3 b, float tol = 1e-4f) {
  if (Vector3::Distance(a, b) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not within " << tol
                                       << " of (" << b.x << ", " << b.y << ", " << b.z << ")";
}

}  // namespace arm_test
