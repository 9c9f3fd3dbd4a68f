// First-generation spring-arm controllers, their physics conveniences and the older twins.
#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/SpringJoint.h"
#include "engine/serialize/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/control/firstgen/ArmCtr.h"
#include "game/control/firstgen/ArmIK.h"
#include "game/control/firstgen/ArmMovement.h"
#include "game/control/firstgen/ArmSpringJoint.h"
#include "game/control/firstgen/Arm_Ctr_Bottom.h"
#include "game/control/firstgen/TestDragRiggidbody.h"
#include "game/control/firstgen/TestInterface.h"
#include "game/control/firstgen/TestNewInterface.h"
#include "game/control/firstgen/TestView.h"
#include "game/control/firstgen/bounce.h"
#include "game/control/firstgen/maxSpeed.h"
#include "game/control/firstgen/normalActive.h"
#include "tests/game/control/ArmTestKit.h"

namespace arm_test {
namespace {

using eng::Quaternion;

// These tests rely on the arm that BuildArm makes: straight along x, with the elbow at (1, 0, 0)
// and the wrist marker at (2, 0, 0). The expected positions and angles below start from that pose.
class SpringArms : public ArmFixture {
 protected:
  // Rigs A, B and C are wrist, elbow and shoulder, so the elbow angle is the one at B. The two Dir
  // values are signs: with elbowDir at -1, a bend of 30 degrees becomes a spring target of -30.
  ArmCtr* AddArmCtr(const Arm& a, ArmType type) {
    auto* c = a.root->gameObject()->AddComponent<ArmCtr>();
    c->rigA = a.wrist;
    c->rigB = a.elbow;
    c->rigC = a.shoulder;
    c->target = a.target;
    c->modelA = a.wristMarker;
    c->shoulderJoint = a.shoulderHinge;
    c->elbowJoint = a.elbowHinge;
    c->shoulderDir = 1.0f;
    c->elbowDir = -1.0f;
    c->armType = type;
    return c;
  }
};

// The first held frame only records the starting pose, so its pointer movement of (40, 40) must
// leave both the target and the springs alone.
TEST_F(SpringArms, ArmCtrRecordsOnTheFirstHeldFrameAndKeepsTheHingesOnRelease) {
  Arm a = BuildArm(false);
  AddArmCtr(a, ArmType::CompareY);
  Step();
  Press({540, 960}, {40, 40});
  EXPECT_TRUE(Near(a.target->position(), {2, 0, 0})) << "first held frame: to modelA, no move";
  EXPECT_FLOAT_EQ(a.elbowHinge->spring().targetPosition, 0.0f) << "and no spring update";

  // The bones are turned by hand, since the controller reads the pose and writes spring targets;
  // no physics has to bring the arm here.
  a.shoulder->SetLocalRotation(Quaternion::Euler(0, 0, 20));
  a.elbow->SetLocalRotation(Quaternion::Euler(0, 0, 30));
  Move({-20, 10});  // dx -2, dy 1, force 0.1
  // Ten pixels make one axis unit, so the target moves by (-2, 1) x 0.1 from (2, 0) to (1.8, 0.1).
  EXPECT_TRUE(Near(a.target->position(), {1.8f, 0.1f, 0}));
  // Bending the straight elbow by 30 degrees leaves an angle of 150. That is 30 short of 180, and
  // elbowDir makes it -30.
  EXPECT_NEAR(a.elbowHinge->spring().targetPosition, -30.0f, 1e-2f) << "elbowDir x |150 - 180|";
  EXPECT_NEAR(a.shoulderHinge->spring().targetPosition, 20.0f, 1e-2f);
  // Only the target angle may change; the spring's stiffness has to survive the update.
  EXPECT_FLOAT_EQ(a.shoulderHinge->spring().spring, kSpring.spring);

  // Moved away from modelA first, otherwise the return on release could not be told from no
  // movement at all.
  a.target->SetPosition({0, 1, 0});
  Release();
  EXPECT_TRUE(Near(a.target->position(), {2, 0, 0})) << "release returns the target to modelA";
  EXPECT_NEAR(a.elbowHinge->spring().targetPosition, -30.0f, 1e-2f) << "the hinges keep their targets";
}

// The size of the shoulder target is the angle turned since the press. Its sign is positive only
// if the elbow's compared coordinate has grown since then. A turn of 20 lifts the elbow's y from 0
// to about 0.34 and gives +20; a turn of -20 shrinks its x from 1 to about 0.94 and gives -20.
TEST_F(SpringArms, ArmCtrShoulderSignComesFromTheComparedElbowCoordinate) {
  struct Case {
    float turn;
    ArmType type;
    float expect;
  };
  // About z the elbow's z never changes: equal coordinates take the negative branch.
  const Case cases[] = {{20, ArmType::CompareY, 20},
                        {-20, ArmType::CompareY, -20},
                        {20, ArmType::CompareZ, -20},
                        {-20, ArmType::CompareZ, -20},
                        {-20, ArmType::CompareX, -20}};
  for (const Case& c : cases) {
    // Each case builds a new arm, so the previous arm and its controller have to go first.
    eng::World::Reset();
    Arm a = BuildArm(false);
    AddArmCtr(a, c.type);
    // Must come before the turn, because this frame records the straight arm that the turned one
    // is compared with.
    Press();
    a.shoulder->SetLocalRotation(Quaternion::Euler(0, 0, c.turn));
    // A held frame without pointer movement still updates the springs.
    Move({0, 0});
    EXPECT_NEAR(a.shoulderHinge->spring().targetPosition, c.expect, 1e-2f)
        << c.turn << " type " << static_cast<int>(c.type);
  }
}

// The angle is that of b - a in degrees. For a = (1, 1) and b = (0, 0) the difference is (-1, -1),
// which gives -135.
TEST_F(SpringArms, ArcTanIsThePlanarDirectionFromAToB) {
  struct Case {
    Vector3 a, b;
    float expect;
  };
  const Case cases[] = {{{1, 0, 0}, {0, 0, 0}, 180},  // a right of b: d = 0
                        {{-1, 0, 0}, {0, 0, 0}, 0},   // a left of b: d = 180
                        {{2, 3, 0}, {2, 2, 5}, -90},  // a above b; z plays no part
                        {{0, -1, 0}, {0, 0, 0}, 90},
                        {{1, 1, 0}, {0, 0, 0}, -135}};
  for (const Case& c : cases) EXPECT_NEAR(normalActive::ArcTan(c.a, c.b), c.expect, 1e-4f);
  // Only the fourth case yields positive 90, as the third gives -90, so this line proves both the
  // logging and its two decimals.
  EXPECT_TRUE(log.Contains(eng::LogType::Log, "CONTROL: ArcTan 90.00")) << log.Dump();
}

// Unlike ArmCtr, this controller drags the wrist marker itself and uses absolute directions
// between joints as spring targets, not angles measured from a recorded pose.
TEST_F(SpringArms, ArmMovementDragsTheWristAndSpringsTheHingesToItsDirections) {
  Arm a = BuildArm(false);
  auto* m = a.root->gameObject()->AddComponent<ArmMovement>();
  m->shoulderJoint = a.shoulderHinge;
  m->elbowJoint = a.elbowHinge;
  m->force = 0.1f;
  m->wristPos = a.wristMarker;
  m->elbowPos = a.elbow;
  m->shoulderPos = a.shoulder;
  Step();
  Press();
  Move({-10, 10});  // the wrist marker goes to (1.9, 0.1)
  EXPECT_TRUE(Near(a.wristMarker->position(), {1.9f, 0.1f, 0}));
  // From the marker (1.9, 0.1) to the elbow (1, 0) the difference is (-0.9, -0.1), so the target
  // is about -173.7 degrees.
  EXPECT_NEAR(a.elbowHinge->spring().targetPosition, normalActive::ArcTan({1.9f, 0.1f, 0}, {1, 0, 0}), 1e-3f);
  EXPECT_NEAR(a.shoulderHinge->spring().targetPosition, 180.0f, 1e-3f) << "elbow straight right of the shoulder";
  EXPECT_FLOAT_EQ(a.elbowHinge->spring().spring, kSpring.spring);
}

// Two controllers share one scene and one pointer here, so the same drag shows where they differ:
// ArmIK goes back to the wrist on release, while Arm_Ctr_Bottom leaves its moved targets where
// they are.
TEST_F(SpringArms, TargetOnlyControllersMoveTheirMarkersAndNeverTheHinges) {
  Arm a = BuildArm(false);
  // The targets begin well away from the wrist, so the first Step has to move them visibly onto
  // it.
  Transform* second = Child("Target2", a.root, {9, 9, 9});
  auto* ik = a.root->gameObject()->AddComponent<ArmIK>();
  ik->targetTrans = a.target;
  ik->wristPos = a.wristMarker;
  ik->force = 0.1f;
  auto* bottom = GameObject::Create("Bottom")->AddComponent<Arm_Ctr_Bottom>();
  bottom->modelA = a.wristMarker;
  bottom->target = Child("BottomTarget", a.root, {5, 5, 5});
  bottom->target1 = Child("Target1", a.root, {5, 5, 5});
  bottom->target2 = second;
  bottom->shoulderJoint = a.shoulderHinge;
  bottom->elbowJoint = a.elbowHinge;
  Step();
  EXPECT_TRUE(Near(a.target->position(), {2, 0, 0})) << "ArmIK starts on the wrist";
  EXPECT_TRUE(Near(second->position(), {2, 0, 0})) << "Arm_Ctr_Bottom starts every target on modelA";

  // This first held frame counts as movement for both controllers. Two frames of (1, 2) axis units
  // at 0.1 add up to (0.2, 0.4).
  Press({540, 960}, {10, 20});
  Move({10, 20});
  EXPECT_TRUE(Near(a.target->position(), {2.2f, 0.4f, 0})) << "ArmIK moves on every held frame";
  // No force is set on this controller, so its default has to give the same 0.1 per axis unit.
  EXPECT_TRUE(Near(second->position(), {2.2f, 0.4f, 0}));
  EXPECT_TRUE(Near(bottom->target1->position(), second->position()));
  EXPECT_TRUE(Near(bottom->target->position(), {2, 0, 0})) << "the first target stays";
  Release();
  EXPECT_TRUE(Near(a.target->position(), {2, 0, 0})) << "ArmIK returns to the wrist";
  EXPECT_TRUE(Near(second->position(), {2.2f, 0.4f, 0}));
  // The hinges were handed to Arm_Ctr_Bottom above, so zeros here show that it holds them without
  // driving them.
  EXPECT_FLOAT_EQ(a.shoulderHinge->spring().targetPosition, 0.0f);
  EXPECT_FLOAT_EQ(a.elbowHinge->spring().targetPosition, 0.0f);
}

TEST_F(SpringArms, TestViewLogsTheElbowAngleOnReleaseOnly) {
  Arm a = BuildArm(false);
  auto* v = a.root->gameObject()->AddComponent<TestView>();
  v->rigA = a.wrist;
  v->rigB = a.elbow;
  v->rigC = a.shoulder;
  v->modelA = a.wristMarker;
  v->target = a.target;
  v->shoulderJoint = a.shoulderHinge;
  Step();
  Press({540, 960}, {30, 0});
  // The stored angle is one more than the geometric one: 180 for a straight arm becomes 181. The
  // logged 91.00 for a right angle carries the same extra degree.
  EXPECT_FLOAT_EQ(v->initAngleCBA, 181.0f);
  EXPECT_TRUE(Near(a.target->position(), {2, 0, 0}));
  a.elbow->SetLocalRotation(Quaternion::Euler(0, 0, 90));
  // The same (30, 0) as on the press frame, but only this one moves the target, by 3 x 0.1.
  Move({30, 0});
  EXPECT_TRUE(Near(a.target->position(), {2.3f, 0, 0}));
  Release();
  EXPECT_TRUE(log.Contains(eng::LogType::Log, "CONTROL: TestView elbow angle 91.00")) << log.Dump();
  EXPECT_FLOAT_EQ(a.shoulderHinge->spring().targetPosition, 0.0f);
}

// ---- bodies ----

class Bodies : public ArmFixture {
 protected:
  // Gravity is off so that a body's velocity changes only through the component or joint under
  // test, and a resting ball stays where it was put.
  eng::Rigidbody* Ball(const char* name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<eng::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    auto* rb = go->AddComponent<eng::Rigidbody>();
    rb->SetUseGravity(false);
    return rb;
  }
};

// The factor is 3 x 50 x 0.02 = 3, so axis input (2, 1) gives 6 and 3. The type decides whether dy
// goes to y or z; Vy leaves the velocity of a resting ball at zero.
TEST_F(Bodies, DraggedRigidbodyVelocityFollowsItsMovementType) {
  struct Case {
    MovementType type;
    Vector3 expect;
  };
  // dx 2, dy 1 axis units; sensitivity 3, speed 50, step 0.02: factor 3.
  const Case cases[] = {
      {MovementType::HxVy, {6, 3, 0}}, {MovementType::HxVz, {6, 0, 3}}, {MovementType::Vy, {0, 0, 0}}};
  for (const Case& c : cases) {
    eng::World::Reset();
    auto* drag = GameObject::Create("Drag")->AddComponent<TestDragRiggidbody>();
    drag->rb = Ball("Ball", {0, 0, 0});
    drag->mouseSensitive = 3;
    drag->movementSpeed = 50;
    drag->currentMovementType = c.type;
    Press();
    // Repeating the same move shows that the velocity is set and not added up: three frames still
    // give 6, not 18.
    for (int i = 0; i < 3; ++i) Move({20, 10});
    EXPECT_TRUE(Near(drag->rb->velocity(), c.expect, 1e-3f)) << static_cast<int>(c.type);
    Release();
    Step(3);
    EXPECT_TRUE(Near(drag->rb->velocity(), c.expect, 1e-3f)) << "kept after release";
    if (c.type == MovementType::Vy) {
      EXPECT_TRUE(Near(drag->rb->position(), {0, 0, 0}));
    }
  }
}

// The speed of (300, 0, 400) is 500, so the cap of 100 scales it by a fifth to (60, 0, 80).
TEST_F(Bodies, SpeedCapsHoldOnEveryStep) {
  eng::Rigidbody* fast = Ball("Fast", {0, 0, 0});
  fast->gameObject()->AddComponent<maxSpeed>();  // 100 by default
  fast->SetVelocity({300, 0, 400});
  Step(3);
  EXPECT_NEAR(fast->velocity().magnitude(), 100.0f, 1e-2f);
  EXPECT_TRUE(Near(fast->velocity().normalized(), Vector3(0.6f, 0, 0.8f), 1e-4f)) << "direction kept";
}

TEST_F(Bodies, SpringArmReleaseHandsTheSpringOverAndPutsEverythingOnTheWrist) {
  GameObject* wrist = GameObject::Create("ModelWrist");
  wrist->transform()->SetPosition({1, 1, 0});
  eng::Rigidbody* hand = Ball("Hand", {0, 0, 0});
  eng::Rigidbody* pull = Ball("Pull", {0, 0, 0});
  // Kinematic, so the spring can pull the hand but never this body; its position comes from the
  // drag alone.
  pull->SetIsKinematic(true);
  // Starts away from the wrist at (1, 1, 0), like targetRig at the origin, so the checks after
  // release prove that both were moved.
  eng::Rigidbody* temp = Ball("Temp", {5, 5, 0});
  temp->SetIsKinematic(true);
  auto* spring = hand->gameObject()->AddComponent<eng::SpringJoint>();
  spring->SetConnectedBody(pull);
  auto* arm = GameObject::Create("Arm")->AddComponent<ArmSpringJoint>();
  arm->targetRig = Child("TargetRig", nullptr, {0, 0, 0});
  arm->modelWrist = wrist->transform();
  arm->springT = spring;
  arm->temp = temp;
  arm->targetSpring = pull;
  arm->target = hand;
  arm->maxspeed = 2.0f;
  Step();
  // targetTrans was not assigned by the test: the component takes it from targetSpring when it
  // starts.
  EXPECT_EQ(arm->targetTrans.Get(), pull->transform());
  EXPECT_TRUE(Near(pull->transform()->position(), {1, 1, 0}));
  Press();
  Move({100, 0});
  // A hundred pixels are ten axis units, and at 0.1 per unit the body moves from x = 1 to x = 2.
  EXPECT_TRUE(Near(pull->transform()->position(), {2, 1, 0}));
  hand->SetVelocity({50, 0, 0});
  // The bound is 3 and not maxspeed, because the step's spring force is added after the cap: 2
  // plus less than 1.
  Step(1, 0.02f);  // one physics step: capped before it; the spring's pull (22 N) then adds under 1 m/s
  EXPECT_LT(hand->velocity().magnitude(), 3.0f) << "the pulled body's speed is capped";
  Release();
  EXPECT_EQ(spring->connectedBody(), pull) << "connected back to the dragged body";
  EXPECT_TRUE(Near(pull->transform()->position(), {1, 1, 0}));
  EXPECT_TRUE(Near(arm->targetRig->position(), {1, 1, 0}));
  EXPECT_TRUE(Near(temp->transform()->position(), {1, 1, 0}));
}

// The fraction is cut off, not rounded or floored: -1.5 shows -1 where a floor would show -2, and
// -0.5 shows 0 without a minus sign.
TEST_F(Bodies, HeightLabelShowsWholeCentimetresCutTowardsZero) {
  const std::pair<float, const char*> cases[] = {{12.9f, "12cm"}, {-0.5f, "0cm"}, {-1.5f, "-1cm"}, {0.0f, "0cm"}};
  for (const auto& [h, text] : cases) EXPECT_EQ(bounce::Label(h), text) << h;

  GameObject* label = GameObject::Create("Label", nullptr, std::make_unique<eng::RectTransform>());
  // The height is (1.129 - 1.0) x 100 = 12.9, which the label cuts to 12.
  auto* ball = Ball("Ball", {0, 1.129f, 0});
  auto* b = ball->gameObject()->AddComponent<bounce>();
  b->count = label->AddComponent<eng::Text>();
  b->groundHeight = 1.0f;
  b->measure = 100.0f;
  Step(2);
  EXPECT_EQ(b->count->text(), "12cm");
}

TEST_F(Bodies, TouchInterfacesStoreTheContactAndWeldOrDisableOnRequest) {
  eng::Rigidbody* cup = Ball("Cup", {0, 0, 0});
  cup->gameObject()->AddComponent<eng::FixedJoint>();
  auto* touch = cup->gameObject()->AddComponent<TestInterface>();
  touch->collisionTag = "Hand";
  int touched = 0;
  touch->onTouch.AddListener([&touched] { ++touched; });
  eng::Rigidbody* hand = Ball("Hand", {1, 0, 0});
  hand->gameObject()->SetTag("Hand");
  hand->SetIsKinematic(true);
  touch->SetJointWhenTouch();  // nothing touched yet: nothing to weld
  EXPECT_EQ(cup->GetComponent<eng::FixedJoint>()->connectedBody(), nullptr);
  // The hand closes in by 0.05 per physics step from x = 1. Two boxes 0.2 wide meet at a distance
  // of 0.2, after about 16 steps; the limit of 60 keeps a missed contact from looping forever.
  for (int i = 0; i < 60 && touched == 0; ++i) {
    hand->MovePosition(hand->position() - Vector3(0.05f, 0, 0));
    Step(1, 0.02f);
  }
  // Fatal on failure, because the stored collision is dereferenced further down and exists only
  // after a touch. The exact count also shows that onTouch fired once.
  ASSERT_EQ(touched, 1);
  touch->SetJointWhenTouch();
  EXPECT_EQ(cup->GetComponent<eng::FixedJoint>()->connectedBody(), hand);
  touch->IncreaseWinCondition();  // no level manager in this scene: nothing happens

  auto* off = GameObject::Create("Reaction")->AddComponent<TestNewInterface>();
  // The reaction acts on the component passed to it, so it is touch that gets disabled, not the
  // reaction object.
  off->TouchAction(touch, *touch->collision);
  EXPECT_FALSE(touch->enabled());
}

// Looks the old names up in the type registry, as loading by name would, so a twin that is not
// registered or cannot be created fails here. The cast accepts a derived class, which is how a
// twin can share its namesake's behaviour.
TEST(OlderTwins, EveryOldNameIsAComponentWithItsNamesakesBehaviour) {
  const std::pair<const char*, bool (*)(eng::Component*)> twins[] = {
      {"ArmCtrOld", [](eng::Component* c) { return dynamic_cast<ArmCtr*>(c) != nullptr; }},
      {"ArmIKOld", [](eng::Component* c) { return dynamic_cast<ArmIK*>(c) != nullptr; }},
      {"ArmMovementOld", [](eng::Component* c) { return dynamic_cast<ArmMovement*>(c) != nullptr; }},
      {"Arm_Ctr_BottomOld", [](eng::Component* c) { return dynamic_cast<Arm_Ctr_Bottom*>(c) != nullptr; }},
      {"ArmSpringJointOld", [](eng::Component* c) { return dynamic_cast<ArmSpringJoint*>(c) != nullptr; }},
      {"bounceOld", [](eng::Component* c) { return dynamic_cast<bounce*>(c) != nullptr; }},
      {"maxSpeedOld", [](eng::Component* c) { return dynamic_cast<maxSpeed*>(c) != nullptr; }},
      {"normalActiveOld", [](eng::Component* c) { return dynamic_cast<normalActive*>(c) != nullptr; }},
      {"TestViewOld", [](eng::Component* c) { return dynamic_cast<TestView*>(c) != nullptr; }},
  };
  for (const auto& [name, isNamesake] : twins) {
    const eng::TypeInfo* info = eng::TypeRegistry::Find(name);
    // Stops the test before info is dereferenced on the next lines.
    ASSERT_NE(info, nullptr) << name;
    ASSERT_NE(info->create, nullptr) << name;
    // The created component belongs to the caller, so the unique_ptr frees it at the end of each
    // pass.
    std::unique_ptr<eng::Component> c = info->create();
    EXPECT_TRUE(isNamesake(c.get())) << name;
    // Cutting the last three characters turns a name such as ArmCtrOld into ArmCtr. Only the
    // number of fields is compared, and a twin may have more of them than its namesake.
    EXPECT_GE(info->fields.size(),
              eng::TypeRegistry::Find(std::string(name).substr(0, std::string(name).size() - 3))->fields.size())
        << name << " has its namesake's fields";
  }
}

}  // namespace
}  // namespace arm_test
