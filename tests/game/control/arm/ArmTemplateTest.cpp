// The arm template: it loads wired, rests still, and its physical arm follows the rig while the
// player drags.
#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"
#include "game/control/joints/JointWhenTouch.h"
#include "game/control/arm/NewArmBehaviour.h"
#include "game/control/arm/StretchyArmMesh.h"
#include "tests/game/control/ArmTestKit.h"

namespace arm_test {
namespace {

class ArmTemplate : public ArmFixture {
 protected:
  void SetUp() override {
    ArmFixture::SetUp();
    eng::Template t = eng::LoadTemplate("templates/Arm.json");
    ASSERT_TRUE(t) << log.Dump();
    arm = eng::Instantiate(t);
    ASSERT_NE(arm, nullptr);
    drag = arm->GetComponent<NewArmBehaviour>();
    ASSERT_NE(drag, nullptr);
    shoulder = drag->hjSd;
    elbow = drag->hjEb;
    Find("Physical/Forearm", forearm);
    Find("Physical/Hand", hand);
    Find("Look/ArmMesh", look);
  }
  void Find(const char* path, Transform*& out) {
    out = arm->transform()->Find(path);
    ASSERT_NE(out, nullptr) << path;
  }
  // What the behaviour commands each hinge: the rig's unsigned turn from rest, signed.
  float ShoulderWanted() const {
    return eng::Quaternion::Angle(drag->rigSd->localRotation(), drag->initQtSd) * SignFactor(drag->mSd);
  }
  float ElbowWanted() const {
    return eng::Quaternion::Angle(drag->rigEb->localRotation(), drag->initQtEb) * SignFactor(drag->mEb);
  }

  GameObject* arm = nullptr;
  NewArmBehaviour* drag = nullptr;
  eng::HingeJoint *shoulder = nullptr, *elbow = nullptr;
  Transform *forearm = nullptr, *hand = nullptr, *look = nullptr;
};

TEST_F(ArmTemplate, LoadsWiredAndRestsStraight) {
  Step(60);
  EXPECT_EQ(log.Count(eng::LogType::Error) + log.Count(eng::LogType::Warning), 0) << log.Dump();
  EXPECT_TRUE(hand->gameObject()->CompareTag("Hand"));
  EXPECT_NE(hand->GetComponent<eng::SphereCollider>(), nullptr);
  EXPECT_NE(hand->GetComponent<eng::Rigidbody>(), nullptr);
  EXPECT_TRUE(Near(hand->position(), {2.3869f, 0, 0}, 0.03f)) << "the springs hold the arm against gravity";
  EXPECT_TRUE(Near(drag->rigWr->position(), {2.3869f, 0, 0}, 1e-3f)) << "the rig rests on its target";
  // The tube is built along the physical arm and drawn with the skin material.
  auto* tube = look->GetComponent<StretchyArmMesh>();
  ASSERT_NE(tube->mesh(), nullptr);
  EXPECT_GT(tube->mesh()->vertexCount(), 100);
  EXPECT_EQ(look->GetComponent<eng::MeshRenderer>()->mesh(), tube->mesh());
  EXPECT_NE(look->GetComponent<eng::MeshRenderer>()->sharedMaterial(), nullptr);
}

TEST_F(ArmTemplate, DraggingThePhysicalArmMakesItsHingesFollowTheRig) {
  Step(10);
  Press({540, 900});
  // A brisk drag, 600 reference pixels a second, up and to the left: the arm lifts and folds.
  // The hinges chase what the behaviour commanded a frame earlier (from the rig it saw then);
  // the rig runs up to two frames ahead of that, plus the odd frame without a physics step.
  // The first frames, while that pipeline fills, are also when the nearly straight rig folds
  // fastest, so the comparison with the rig starts on the fourth frame.
  float behindCommand = 0.0f, behindRig = 0.0f;
  float shoulderCommand = 0.0f, elbowCommand = 0.0f;
  for (int i = 0; i < 45; ++i) {
    Move({-6, 8});
    behindCommand = std::max({behindCommand, std::fabs(shoulder->angle() - shoulderCommand),
                              std::fabs(elbow->angle() - elbowCommand)});
    if (i >= 3)
      behindRig = std::max({behindRig, std::fabs(shoulder->angle() - ShoulderWanted()),
                            std::fabs(elbow->angle() - ElbowWanted())});
    shoulderCommand = shoulder->spring().targetPosition;
    elbowCommand = elbow->spring().targetPosition;
  }
  for (int i = 0; i < 40; ++i) Move({0, 0});  // held still: the arm settles on the rig pose
  EXPECT_LT(behindCommand, 5.0f) << "the springs carry out each command within a step or two";
  EXPECT_LT(behindRig, 12.0f) << "the physical arm keeps up with the rig while dragged";
  EXPECT_GT(ShoulderWanted(), 20.0f) << "the drag lifted the rig";
  EXPECT_LT(ElbowWanted(), -20.0f) << "and folded its elbow";
  EXPECT_NEAR(shoulder->angle(), ShoulderWanted(), 1.0f);
  EXPECT_NEAR(elbow->angle(), ElbowWanted(), 1.0f);
  // Not just the angles: the bodies sit where the rig's bones are.
  EXPECT_TRUE(Near(forearm->position(), drag->rigEb->position(), 0.03f));
  EXPECT_TRUE(Near(hand->position(), drag->rigWr->position(), 0.05f));
  EXPECT_TRUE(Near(drag->rigWr->position(), drag->rigTarget->position(), 0.01f)) << "the rig reaches the target";
  // The tube follows the physical arm.
  const eng::Bounds b = look->GetComponent<StretchyArmMesh>()->mesh()->bounds();
  EXPECT_GT(b.max().y, hand->position().y) << "the tube reaches the lifted hand";

  Release();
  const Vector3 kept = drag->rigTarget->position();
  Step(30);
  EXPECT_TRUE(Near(drag->rigTarget->position(), kept)) << "after release the arm keeps its pose";
  EXPECT_NEAR(shoulder->angle(), ShoulderWanted(), 1.5f);
}

TEST_F(ArmTemplate, TheHandWeldsAnObjectItTouches) {
  // A cup held in the air by a fixed joint, just beside the hand's way up and to the left, so the
  // hand (not the forearm) is what touches it.
  GameObject* cup = GameObject::Create("Cup");
  cup->transform()->SetPosition({2.15f, 0.82f, 0});
  cup->AddComponent<eng::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
  cup->AddComponent<eng::Rigidbody>()->SetMass(0.2f);
  cup->AddComponent<eng::FixedJoint>();
  auto* weld = cup->AddComponent<JointWhenTouch>();
  Step(5);
  Press({540, 900});
  int frames = 0;
  for (; frames < 60 && weld->state != TouchIn::Hand; ++frames) Move({-6, 8});
  ASSERT_EQ(weld->state, TouchIn::Hand) << "the hand never reached the cup";
  EXPECT_EQ(weld->fixJoint->connectedBody(), hand->GetComponent<eng::Rigidbody>());
  for (int i = 0; i < 5; ++i) Move({0, 0});
  const Vector3 offset = hand->InverseTransformPoint(cup->transform()->position());
  for (int i = 0; i < 20; ++i) Move({6, -8});  // back down: the cup comes along
  Step(10);
  // The weld gives a few centimetres over a fast swing (the joint creeps under the load).
  EXPECT_TRUE(Near(hand->InverseTransformPoint(cup->transform()->position()), offset, 0.05f))
      << "welded where it touched";
  EXPECT_LT(cup->transform()->position().y, 0.5f) << "carried down with the hand";
}

}  // namespace
}  // namespace arm_test
