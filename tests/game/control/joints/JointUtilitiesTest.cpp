// Joint utilities: configurable-joint targets, the weld to the hand, preset hinge targets.
#include <limits>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/SphereCollider.h"
#include "game/control/joints/JointWhenTouch.h"
#include "game/control/joints/JointWhenTouchOld.h"
#include "game/control/joints/SetSpringTargetPosOnEnable.h"
#include "game/control/joints/TargetRotationConfigurejoint.h"
#include "tests/game/control/ArmTestKit.h"

namespace arm_test {
namespace {

using eng::ConfigurableJoint;
using eng::Quaternion;

// Fixes the time step at 0.02 so that step counts in the tests convert to simulated time: 50 steps
// are one second and the 120 used below are 2.4.
class JointUtilities : public eng::test::EngineFixture {
 public:
  static constexpr float kStep = 0.02f;
  void Steps(int n) { Step(n, kStep); }

  // A floating block held in place by a slerp-driven joint about a tilted frame.
  ConfigurableJoint* DrivenBlock(bool worldSpace) {
    GameObject* go = GameObject::Create("Block");
    go->transform()->SetPosition({0, 2, 0});
    go->AddComponent<eng::BoxCollider>()->SetSize({0.6f, 0.3f, 0.3f});
    go->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
    auto* j = go->AddComponent<ConfigurableJoint>();
    // With its main axis along y and its secondary axis along z, the joint's frame differs from
    // the body's. A target conversion that forgot the joint frame would turn the block about the
    // wrong axes instead of passing by luck.
    j->SetAxis({0, 1, 0});
    j->SetSecondaryAxis({0, 0, 1});
    j->SetConfiguredInWorldSpace(worldSpace);
    j->SetSlerpDrive({4000.0f, 80.0f, std::numeric_limits<float>::max()});
    // Spring and damper set above survive this call, but the three angular motions come out
    // Limited. They therefore have to be freed after it; freed before, they would be limited again
    // and could stop the block short of its target.
    TargetRotationConfigurejoint::SetupAsCharacterJoint(*j);
    j->SetAngularXMotion(eng::ConfigurableJointMotion::Free);
    j->SetAngularYMotion(eng::ConfigurableJointMotion::Free);
    j->SetAngularZMotion(eng::ConfigurableJointMotion::Free);
    return j;
  }
};

TEST_F(JointUtilities, TargetRotationsTurnTheBodyToTheWantedRotationInEitherSpace) {
  // Three different nonzero angles, so that swapped axes or a wrong sign cannot still land on the
  // wanted rotation.
  const Quaternion wanted = Quaternion::Euler(10, 25, 40);
  for (bool world : {false, true}) {
    eng::World::Reset();
    ConfigurableJoint* j = DrivenBlock(world);
    // The block takes part in one step before the target is set. It was created unrotated and
    // nothing turns it, which is why the identity is passed as the start rotation.
    Steps(1);
    if (world)
      TargetRotationConfigurejoint::SetTargetRotation(*j, wanted, Quaternion::identity());
    else
      TargetRotationConfigurejoint::SetTargetRotationLocal(*j, wanted, Quaternion::identity());
    Steps(120);
    // Measures the whole angle between the two rotations in degrees, so it catches an error about
    // any axis; the 2 degrees leave room for the drive not having settled exactly.
    EXPECT_LT(Quaternion::Angle(j->transform()->rotation(), wanted), 2.0f) << (world ? "world" : "local");
    EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
  }
}

TEST_F(JointUtilities, TheWrongSpaceIsLoggedAndStillCarriedOut) {
  ConfigurableJoint* j = DrivenBlock(false);
  const Quaternion start = Quaternion::Euler(0, 30, 0);
  // The same rotation as target and start is the identity in either space.
  TargetRotationConfigurejoint::SetTargetRotationLocal(*j, start, start);
  EXPECT_EQ(j->targetRotation(), Quaternion::identity());
  EXPECT_EQ(log.Count(eng::LogType::Error), 0);

  // The joint is still in local space here, so this is the mismatched call. The target was left at
  // the identity above, which is what makes the later inequality prove that a new value was
  // written.
  TargetRotationConfigurejoint::SetTargetRotation(*j, Quaternion::Euler(0, 0, 50), Quaternion::identity());
  EXPECT_TRUE(log.Contains(eng::LogType::Error,
                           "SetTargetRotation must be used with joints that are configured in world space. For local "
                           "space joints, use SetTargetRotationLocal. (joint on 'Block')"))
      << log.Dump();
  EXPECT_NE(j->targetRotation(), Quaternion::identity()) << "the target is set anyway";

  // With the space flipped the roles swap: the world call now fits and stays quiet, and the local
  // call is the one that logs.
  j->SetConfiguredInWorldSpace(true);
  TargetRotationConfigurejoint::SetTargetRotation(*j, start, start);
  EXPECT_EQ(j->targetRotation(), Quaternion::identity());
  TargetRotationConfigurejoint::SetTargetRotationLocal(*j, Quaternion::Euler(0, 0, 50), Quaternion::identity());
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "SetTargetRotationLocal should not be used with joints that are "
                                                "configured in world space."));
  // One error for each mismatched call. The two matching calls added none.
  EXPECT_EQ(log.Count(eng::LogType::Error), 2);
}

TEST_F(JointUtilities, ACharacterJointIsLockedLimitedUnbreakableAndSlerpDriven) {
  GameObject* go = GameObject::Create("Limb");
  go->AddComponent<eng::Rigidbody>();
  auto* j = go->AddComponent<ConfigurableJoint>();
  // The finite maximum force of 5 and break force of 10 are there to be overwritten by infinity,
  // while 120 and 7 must come through unchanged. Starting from infinite values would hide a setup
  // that did nothing.
  j->SetSlerpDrive({120.0f, 7.0f, 5.0f});
  j->SetBreakForce(10.0f);
  TargetRotationConfigurejoint::SetupAsCharacterJoint(*j);
  using M = eng::ConfigurableJointMotion;
  EXPECT_EQ(j->xMotion(), M::Locked);
  EXPECT_EQ(j->yMotion(), M::Locked);
  EXPECT_EQ(j->zMotion(), M::Locked);
  EXPECT_EQ(j->angularXMotion(), M::Limited);
  EXPECT_EQ(j->angularYMotion(), M::Limited);
  EXPECT_EQ(j->angularZMotion(), M::Limited);
  EXPECT_EQ(j->breakForce(), std::numeric_limits<float>::infinity());
  EXPECT_EQ(j->breakTorque(), std::numeric_limits<float>::infinity());
  EXPECT_EQ(j->rotationDriveMode(), eng::RotationDriveMode::Slerp);
  EXPECT_FLOAT_EQ(j->slerpDrive().positionSpring, 120.0f);
  EXPECT_FLOAT_EQ(j->slerpDrive().positionDamper, 7.0f);
  EXPECT_EQ(j->slerpDrive().maximumForce, std::numeric_limits<float>::infinity());
}

// A cup held to the world by its fixed joint until the hand (or something else) bumps into it.
struct WeldScene {
  GameObject* cup = nullptr;
  eng::Rigidbody* mover = nullptr;
};

// Builds the pair with a clear gap: the cup's near face is at x = -0.2 and the mover's surface at
// -1.5 + 0.2 = -1.3, so 1.1 units separate them. Gravity stays on for the cup, which means its
// joint is what keeps it up.
WeldScene MakeWeld(const char* moverTag) {
  WeldScene s;
  s.cup = GameObject::Create("Cup");
  s.cup->transform()->SetPosition({0, 1, 0});
  s.cup->AddComponent<eng::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
  s.cup->AddComponent<eng::Rigidbody>();
  s.cup->AddComponent<eng::FixedJoint>();
  GameObject* mover = GameObject::Create("Mover");
  mover->SetTag(moverTag);
  mover->transform()->SetPosition({-1.5f, 1, 0});
  mover->AddComponent<eng::SphereCollider>()->SetRadius(0.2f);
  s.mover = mover->AddComponent<eng::Rigidbody>();
  // A kinematic body follows MovePosition and is not pushed back by the cup, so its path is the
  // same whether or not a weld forms.
  s.mover->SetIsKinematic(true);
  return s;
}

// Runs the same scene for either weld component. T needs a state with the values None and Hand and
// a fixJoint pointer; the enum type is taken from the member, so the two components may use
// different ones. The untagged pass shows that contact alone is not enough.
template <typename T>
void WeldCase(JointUtilities& f) {
  for (const char* tag : {"Untagged", "Hand"}) {
    eng::World::Reset();
    WeldScene s = MakeWeld(tag);
    T* weld = s.cup->template AddComponent<T>();
    using State = decltype(weld->state);
    f.Steps(1);
    EXPECT_EQ(weld->state, State::None);
    // 40 moves of 0.05 take the mover from x = -1.5 to 0.5, with first contact due after about 22
    // of them. At 0.5 an untagged mover is past the cup, which ends at 0.2, by more than its
    // radius, so it cannot drag the cup in the lift that follows.
    for (int i = 0; i < 40; ++i) {  // the mover sweeps through the cup and on
      s.mover->MovePosition(s.mover->position() + Vector3(0.05f, 0, 0));
      f.Steps(1);
    }
    const bool hand = std::string(tag) == "Hand";
    EXPECT_EQ(weld->state, hand ? State::Hand : State::None) << tag;
    EXPECT_EQ(weld->fixJoint->connectedBody(), hand ? s.mover : nullptr) << tag;
    // Welded, the cup goes where the hand goes; otherwise the world holds it.
    for (int i = 0; i < 20; ++i) {
      // The lift totals 20 * 0.05 = 1.0. A welded cup has to follow for more than 0.8 of it, which
      // allows for some lag in the joint.
      s.mover->MovePosition(s.mover->position() + Vector3(0, 0.05f, 0));
      f.Steps(1);
    }
    const float rise = s.cup->transform()->position().y - 1.0f;
    if (hand)
      EXPECT_GT(rise, 0.8f) << "the cup rides on the hand";
    else
      EXPECT_NEAR(rise, 0.0f, 0.05f) << "the cup stays welded to the world";
  }
}

TEST_F(JointUtilities, TouchingTheHandWeldsTheObjectToIt) { WeldCase<JointWhenTouch>(*this); }
TEST_F(JointUtilities, TheOldWeldBehavesTheSame) { WeldCase<JointWhenTouchOld>(*this); }

TEST_F(JointUtilities, SpringTargetsArePresetOnceAtStart) {
  GameObject* go = GameObject::Create("Arm");
  go->AddComponent<eng::Rigidbody>();
  auto* shoulder = go->AddComponent<eng::HingeJoint>();
  // The three values are spring, damper and target position. The preset has to replace only the 3.
  shoulder->SetSpring({500, 10, 3});
  auto* preset = go->AddComponent<SetSpringTargetPosOnEnable>();
  preset->shoulder = shoulder;  // no elbow: that half is skipped
  preset->shdlSpringTargetPos = -35;
  Step();
  EXPECT_FLOAT_EQ(shoulder->spring().targetPosition, -35);
  EXPECT_FLOAT_EQ(shoulder->spring().spring, 500);
  EXPECT_FLOAT_EQ(shoulder->spring().damper, 10);
  // 12 differs from the preset's -35, so a second preset would show. The component then spends one
  // step disabled and one enabled, which gives an enable hook its chance to run.
  shoulder->SetSpring({500, 10, 12});
  preset->SetEnabled(false);
  Step();
  preset->SetEnabled(true);
  Step();
  EXPECT_FLOAT_EQ(shoulder->spring().targetPosition, 12) << "re-enabling does not preset again";
}

}  // namespace
}  // namespace arm_test
