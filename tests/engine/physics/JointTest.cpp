// Joints: hinge springs, welds that move, joints that break or are destroyed.
#include "engine/math/Mathf.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SpringJoint.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace eng::test {
namespace {

// Builds small joint set-ups, runs them for a fixed number of steps and compares the resulting
// angles and positions with values worked out by hand. Arm makes the hinged bars; tests that need
// a plain box use Box and Body from the fixture. The collider and body come first, then the joint,
// so the pose at that moment is the one that angles and welds are measured from. HingeSpring runs
// one scene over a table of spring settings. Kinematic bodies serve as supports, since gravity
// leaves them alone.
class Joints : public PhysicsFixture {
 protected:
  // An arm segment: a 1 m bar hanging sideways from its pivot at the origin.
  GameObject* Arm(const std::string& name, Vector3 pivot) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(pivot);
    // The collider's centre sits half its length from the transform, so the bar covers x = 0 to 1
    // and the transform's own position is the pivot.
    go->AddComponent<BoxCollider>()->SetCenter({0.5f, 0.0f, 0.0f});
    go->GetComponent<BoxCollider>()->SetSize({1.0f, 0.2f, 0.2f});
    Body(go);
    return go;
  }
};

struct SpringCase {
  float target;
  float spring;
  float damper;
};

class HingeSpring : public Joints, public ::testing::WithParamInterface<SpringCase> {};

TEST_P(HingeSpring, ReachesTheTargetAngleAgainstGravity) {
  const SpringCase& c = GetParam();
  GameObject* arm = Arm("Arm", Vector3::zero());
  auto* hinge = arm->AddComponent<HingeJoint>();
  // Turning about z swings the bar in the vertical xy plane, where gravity works against the
  // spring.
  hinge->SetAxis({0.0f, 0.0f, 1.0f});
  hinge->SetUseSpring(true);
  // The joint takes spring, damper, target, while SpringCase lists the target first.
  hinge->SetSpring({c.spring, c.damper, c.target});
  Steps(150);
  // The bar's weight (1 kg, 0.5 m out) sags it by torque / spring, in radians.
  const float sag = 9.81f * 0.5f * std::cos(c.target * Mathf::Deg2Rad) / c.spring * Mathf::Rad2Deg;
  // At 30 degrees with spring 500 the sag is 4.905 · 0.866 / 500 rad, about 0.49 degrees, so the
  // hinge settles near 29.5. At 90 degrees the cosine is zero and so is the sag.
  EXPECT_NEAR(hinge->angle(), c.target - sag, 0.3f) << "spring " << c.spring;
  // Spring 80 is left out here: at -20 degrees it sags about 3.3 degrees, more than this
  // tolerance.
  if (c.spring >= 500.0f) {
    EXPECT_NEAR(hinge->angle(), c.target, 2.0f) << "spring " << c.spring;
  }
  EXPECT_NEAR(hinge->velocity(), 0.0f, 5.0f);
  // The angle is the body's turn about the axis.
  const Quaternion expected = Quaternion::AngleAxis(hinge->angle(), {0.0f, 0.0f, 1.0f});
  EXPECT_LT(Quaternion::Angle(arm->transform()->rotation(), expected), 0.5f);
  EXPECT_NEAR(arm->transform()->position().magnitude(), 0.0f, 0.01f) << "the pivot holds";
}

INSTANTIATE_TEST_SUITE_P(Targets, HingeSpring,
                         ::testing::Values(SpringCase{30.0f, 500.0f, 20.0f}, SpringCase{-60.0f, 500.0f, 20.0f},
                                           SpringCase{90.0f, 5000.0f, 50.0f}, SpringCase{45.0f, 100000.0f, 100.0f},
                                           SpringCase{-20.0f, 80.0f, 2.0f}));

TEST_F(Joints, HingeBetweenBodiesFollowsTheTargetSetEveryFrame) {
  GameObject* upper = Arm("Upper", Vector3::zero());
  // A kinematic upper arm stays where its transform puts it, so only the lower arm swings.
  upper->GetComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* lower = Arm("Lower", {1.0f, 0.0f, 0.0f});
  auto* elbow = lower->AddComponent<HingeJoint>();
  elbow->SetConnectedBody(upper->GetComponent<Rigidbody>());
  elbow->SetAxis({0.0f, 0.0f, 1.0f});
  elbow->SetUseSpring(true);
  for (int i = 0; i < 100; ++i) {
    // The target climbs half a degree per step, 25 degrees per second, and ends at 99 · 0.5 =
    // 49.5.
    elbow->SetSpring({2000.0f, 40.0f, i * 0.5f});
    Steps(1);
  }
  Steps(50);
  EXPECT_NEAR(elbow->angle(), 49.5f, 2.0f);
  // Turning the upper arm carries the elbow with it.
  upper->transform()->SetRotation(Quaternion::AngleAxis(30.0f, {0.0f, 0.0f, 1.0f}));
  Steps(60);
  // The hinge angle is relative to the connected body, so it stays at 49.5 though the lower arm
  // has turned about 30 degrees further in the world.
  EXPECT_NEAR(elbow->angle(), 49.5f, 2.0f);
  EXPECT_LT(Vector3::Distance(lower->transform()->position(), upper->transform()->TransformPoint({1.0f, 0.0f, 0.0f})), 0.02f);
}

TEST_F(Joints, HingeLimitsStopAMotor) {
  GameObject* arm = Arm("Arm", Vector3::zero());
  arm->GetComponent<Rigidbody>()->SetUseGravity(false);
  auto* hinge = arm->AddComponent<HingeJoint>();
  hinge->SetAxis({0.0f, 1.0f, 0.0f});
  hinge->SetUseMotor(true);
  hinge->SetMotor({90.0f, 50.0f, false});
  Steps(25);
  EXPECT_NEAR(hinge->angle(), 45.0f, 3.0f) << "90 degrees per second for half a second";
  // The limits come on at about 45 degrees, inside their range. Without them the next two seconds
  // of motor would add 180 degrees.
  hinge->SetUseLimits(true);
  hinge->SetLimits({-10.0f, 60.0f});
  Steps(100);
  EXPECT_NEAR(hinge->angle(), 60.0f, 2.0f);
  // The way back is 70 degrees, under 0.8 s at this speed, so 100 steps leave time to press
  // against the lower limit.
  hinge->SetMotor({-90.0f, 50.0f, false});
  Steps(100);
  EXPECT_NEAR(hinge->angle(), -10.0f, 2.0f);
}

// A slow motor turns below the sleep speed; it must keep turning instead of dozing off.
TEST_F(Joints, SlowMotorKeepsTurning) {
  GameObject* arm = Arm("Arm", Vector3::zero());
  arm->GetComponent<Rigidbody>()->SetUseGravity(false);
  auto* hinge = arm->AddComponent<HingeJoint>();
  hinge->SetAxis({0.0f, 1.0f, 0.0f});
  hinge->SetUseMotor(true);
  // 5 degrees per second is about 0.087 rad/s. A body that fell asleep on the way would end short
  // of the 25 degrees expected.
  hinge->SetMotor({5.0f, 50.0f, false});
  Steps(250);
  EXPECT_NEAR(hinge->angle(), 25.0f, 2.0f) << "5 degrees per second for five seconds";
}

TEST_F(Joints, FixedJointReweldsToANewBody) {
  GameObject* cup = Box("Cup", {0.0f, 3.0f, 0.0f}, {0.3f, 0.3f, 0.3f});
  Body(cup);
  auto* weld = cup->AddComponent<FixedJoint>();  // to the world
  Steps(30);
  EXPECT_NEAR(cup->transform()->position().y, 3.0f, 0.01f) << "welded to the world, it hangs there";

  GameObject* hand = Box("Hand", {2.0f, 3.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
  Rigidbody* handBody = Body(hand);
  handBody->SetIsKinematic(true);
  // Changing the connected body welds afresh at the present pose, so the cup keeps its 2 m
  // distance from the hand instead of jumping to it.
  weld->SetConnectedBody(handBody);
  const Vector3 offset = cup->transform()->position() - hand->transform()->position();
  for (int i = 0; i < 60; ++i) {
    // Each step moves the hand 3.6 cm, so the 0.1 m allowed below covers a lag of two steps. Over
    // 60 steps it travels 1.8 m in z, which is why the cup must pass 1.5.
    hand->transform()->Translate({0.0f, 0.02f, 0.03f}, Space::World);
    Steps(1);
  }
  Vector3 now = cup->transform()->position() - hand->transform()->position();
  EXPECT_LT(Vector3::Distance(now, offset), 0.1f) << "moves with the hand, a step or two behind";
  // With the hand at rest the lag runs out, which leaves only the weld's own error to measure.
  Steps(10);
  now = cup->transform()->position() - hand->transform()->position();
  EXPECT_LT(Vector3::Distance(now, offset), 0.01f) << "and keeps the offset it had when welded";
  EXPECT_GT(cup->transform()->position().z, 1.5f);

  // And to yet another body: the old one no longer carries it.
  GameObject* other = Box("Other", {-2.0f, 3.0f, 0.0f});
  Rigidbody* otherBody = Body(other);
  otherBody->SetIsKinematic(true);
  weld->SetConnectedBody(otherBody);
  const Vector3 before = cup->transform()->position();
  // A weld still tied to the hand would pull the cup up by a metre here.
  hand->transform()->Translate({0.0f, 1.0f, 0.0f}, Space::World);
  Steps(30);
  EXPECT_LT(Vector3::Distance(cup->transform()->position(), before), 0.02f);
}

TEST_F(Joints, DestroyedJointReleasesItsBodies) {
  GameObject* lamp = Box("Lamp", {0.0f, 3.0f, 0.0f}, {0.3f, 0.3f, 0.3f});
  Body(lamp);
  auto* hinge = lamp->AddComponent<HingeJoint>();
  hinge->SetAnchor({0.0f, 0.5f, 0.0f});
  Steps(30);
  // It must hang first, or the fall after the joint is gone would prove nothing.
  ASSERT_NEAR(lamp->transform()->position().y, 3.0f, 0.02f);
  ASSERT_EQ(PhysicsWorld::Get().jointCount(), 1u);
  Object::Destroy(hinge);
  Steps(30);
  EXPECT_EQ(PhysicsWorld::Get().jointCount(), 0u);
  EXPECT_LT(lamp->transform()->position().y, 2.0f) << "free, it falls";
  EXPECT_FALSE(lamp->GetComponent<HingeJoint>());
}

TEST_F(Joints, DestroyedConnectedBodyLeavesTheJointHoldingToTheWorld) {
  GameObject* anchor = Box("Anchor", {0.0f, 4.0f, 0.0f});
  Rigidbody* anchorBody = Body(anchor);
  anchorBody->SetIsKinematic(true);
  GameObject* lamp = Box("Lamp", {0.0f, 3.0f, 0.0f}, {0.3f, 0.3f, 0.3f});
  Body(lamp);
  lamp->AddComponent<FixedJoint>()->SetConnectedBody(anchorBody);
  Steps(10);
  Object::Destroy(anchor);
  // Were the joint lost with the anchor, these 30 steps would drop the lamp about 1.8 m.
  Steps(30);
  EXPECT_NEAR(lamp->transform()->position().y, 3.0f, 0.02f);
}

TEST_F(Joints, BreakForceBreaksAndDestroysTheJoint) {
  GameObject* weight = Box("Weight", {0.0f, 3.0f, 0.0f});
  Body(weight)->SetMass(2.0f);
  auto* weld = weight->AddComponent<FixedJoint>();
  weld->SetBreakForce(5.0f);  // it has to carry about 19.6 N
  Steps(5);
  EXPECT_FALSE(weight->GetComponent<FixedJoint>());
  Steps(20);
  EXPECT_LT(weight->transform()->position().y, 2.5f);

  GameObject* light = Box("Light", {3.0f, 3.0f, 0.0f});
  Body(light);
  // One kilogram needs about 9.8 N to hang, well under 50.
  light->AddComponent<FixedJoint>()->SetBreakForce(50.0f);
  Steps(30);
  EXPECT_TRUE(light->GetComponent<FixedJoint>()) << "strong enough: it holds";
}

TEST_F(Joints, ConfigurableSlerpDriveTurnsToTheInverseOfItsTarget) {
  GameObject* head = Box("Head", {0.0f, 2.0f, 0.0f}, {0.4f, 0.4f, 0.4f});
  Rigidbody* rb = Body(head);
  rb->SetUseGravity(false);
  auto* j = head->AddComponent<ConfigurableJoint>();
  // The three locked axes pin the head's position, while its rotation is left to the drive.
  j->SetXMotion(ConfigurableJointMotion::Locked);
  j->SetYMotion(ConfigurableJointMotion::Locked);
  j->SetZMotion(ConfigurableJointMotion::Locked);
  j->SetRotationDriveMode(RotationDriveMode::Slerp);
  // The values are spring, damper and maximum force; the largest float leaves the drive without a
  // practical limit.
  j->SetSlerpDrive({3000.0f, 60.0f, std::numeric_limits<float>::max()});
  const Quaternion wanted = Quaternion::Euler(20.0f, 40.0f, 10.0f);
  j->SetTargetRotation(Quaternion::Inverse(wanted));
  Steps(100);
  EXPECT_LT(Quaternion::Angle(head->transform()->rotation(), wanted), 2.0f);
  EXPECT_LT(Quaternion::Angle(j->currentRotation(), wanted), 2.0f);
  EXPECT_LT(Vector3::Distance(head->transform()->position(), {0.0f, 2.0f, 0.0f}), 0.01f);

  // A weak maximum force cannot hold the pose against a push.
  j->SetSlerpDrive({3000.0f, 60.0f, 0.01f});
  // VelocityChange asks for 50 rad/s whatever the inertia, and a drive capped at 0.01 can hardly
  // slow that in ten steps.
  rb->AddTorque({0.0f, 50.0f, 0.0f}, ForceMode::VelocityChange);
  Steps(10);
  EXPECT_GT(Quaternion::Angle(head->transform()->rotation(), wanted), 10.0f);
}

TEST_F(Joints, SpringJointHangsAtItsStretch) {
  GameObject* bob = Box("Bob", {0.0f, 2.0f, 0.0f}, {0.2f, 0.2f, 0.2f});
  // Drag and the damper let the bouncing die out within the six seconds stepped, so the check
  // below sees the resting height.
  Body(bob)->SetDrag(2.0f);
  auto* spring = bob->AddComponent<SpringJoint>();
  spring->SetSpring(100.0f);
  spring->SetDamper(5.0f);
  Steps(300);
  // 1 kg on 100 N/m stretches 9.81 cm below the anchor.
  EXPECT_NEAR(bob->transform()->position().y, 2.0f - 0.0981f, 0.01f);
}

}  // namespace
}  // namespace eng::test
