// The arm drag behaviours: first press, drag tables, floor, reach, hinge spring targets.
#include <cmath>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/SoundManager.h"
#include "game/control/arm/ArmController.h"
#include "game/control/arm/ArmHoldPlaySoundBehavior.h"
#include "game/control/arm/CarArmBehavior.h"
#include "game/control/arm/CatArmBehavior.h"
#include "game/control/arm/NewArmBehaviorMoreLimit.h"
#include "game/control/arm/NewArmBehaviour.h"
#include "game/control/arm/NewArmBehaviourYZ.h"
#include "tests/game/control/ArmTestKit.h"

namespace arm_test {
namespace {

using eng::Quaternion;

// Names the suite. The templated helpers below are free functions that take this fixture by
// reference, so they rely on its building and pointer methods being public.
class ArmDrag : public ArmFixture {};

TEST_F(ArmDrag, FirstPressOnlyInitialisesAndDraggingStartsTheNextFrame) {
  Arm a = BuildArm(false);
  auto* b = AddDrag<NewArmBehaviour>(a);
  Step();
  Press({540, 960}, {100, 50});  // the press frame also moves: it must not drag
  EXPECT_TRUE(b->checkInit);
  EXPECT_TRUE(Near(a.target->position(), {2, 0, 0})) << "the target starts on the wrist marker";
  EXPECT_TRUE(Near(b->rigSdPos, {0, 0, 0}));
  // The reach is the sum of the two bone lengths, 1 m + 1 m.
  EXPECT_FLOAT_EQ(b->limitRadius, 2.0f);
  EXPECT_TRUE(Near(a.hint->localPosition(), {1, 1.5f, 0})) << "the hint takes the preset";
  EXPECT_FLOAT_EQ(b->jsSd.spring, kSpring.spring);
  EXPECT_FLOAT_EQ(b->jsEb.damper, kSpring.damper);

  Move({-100, 50});  // dx -10, dy 5 axis units; k = 6 / 60
  EXPECT_TRUE(Near(a.target->position(), {1, 0.5f, 0}));

  // A later press drags on its own press frame and never captures again.
  Release();
  // Both changes are bait: a second capture would put the target at x 0.5 and record a 10 degree
  // rest pose. Instead the drag goes on from (1, 0.5), and 50 pixels add 5 * 0.1 = 0.5.
  a.wristMarker->SetLocalPosition({0.5f, 0, 0});
  a.shoulder->SetLocalRotation(Quaternion::Euler(0, 0, 10));
  Press({540, 960}, {50, 0});
  EXPECT_TRUE(Near(a.target->position(), {1.5f, 0.5f, 0}));
  EXPECT_EQ(b->initQtSd, Quaternion::identity()) << "rest pose captured once";
}

// Beyond reach the target jumps back to the rig's wrist where it is now, not onto the sphere.
template <typename T>
void ReachCase(ArmDrag& f, Arm& a, float reach) {
  // The same drag is run for both reaches, 2.0 and 1.9. The arm is built without IK, so the rig
  // stays exactly as the test poses it.
  auto* b = f.template AddDrag<T>(a);
  f.Press();
  EXPECT_FLOAT_EQ(b->limitRadius, reach);
  a.shoulder->SetLocalRotation(Quaternion::Euler(0, 0, 90));  // rig wrist now at (0, 2, 0)
  f.Move({-50, 120});                                         // target to (1.5, 1.2): 1.92 out
  if (reach > 1.95f)
    EXPECT_TRUE(Near(a.target->position(), {1.5f, 1.2f, 0})) << "inside the full reach";
  else
    EXPECT_TRUE(Near(a.target->position(), {0, 2, 0})) << "outside 95% of the reach";
  // The shorter arm has just jumped to its wrist, so both are put back at the same point before
  // the next move.
  a.target->SetPosition({1.5f, 1.2f, 0});
  // Adding 0.5 gives a length of 2.33. Clamping onto a 2 m sphere would give about (1.71, 1.03),
  // far from the wrist at (0, 2), so the two outcomes cannot be confused.
  f.Move({50, 0});  // (2.0, 1.2): out of either reach
  EXPECT_TRUE(Near(a.target->position(), {0, 2, 0}, 1e-3f));
}

TEST_F(ArmDrag, BeyondReachTheTargetJumpsToTheRigWrist) {
  Arm a = BuildArm(false);
  ReachCase<NewArmBehaviour>(*this, a, 2.0f);
}

TEST_F(ArmDrag, TheYZArmReachesOnly95PercentOfItsLength) {
  Arm a = BuildArm(false);
  ReachCase<NewArmBehaviourYZ>(*this, a, 1.9f);
}

// dx = 3, dy = 2 axis units, k = 0.1; the arm's root is turned so local and world differ.
struct TableRow {
  // One movement type with the step expected from each class. The flag beside a vector says
  // whether it is measured in the turned root's space or in world space.
  MovementType type;
  Vector3 common;  // NewArmBehaviour and CarArmBehavior
  bool commonLocal;
  Vector3 yz;  // NewArmBehaviourYZ
  bool yzLocal;
};
// A zero vector means that class leaves the target alone for that type. The tables differ in the
// last two rows: LHxVy moves only the YZ arm, with the vertical drag going to local x (0.2) and
// the horizontal to local z (0.3), while Hx moves only the other two classes.
const TableRow kTable[] = {
    {MovementType::HxVy, {0.3f, 0.2f, 0}, false, {0.3f, 0.2f, 0}, false},
    {MovementType::HxVz, {0, 0, 0}, false, {0, 0, 0}, false},
    {MovementType::H_xV_y, {0, 0, 0}, false, {0, 0, 0}, false},
    {MovementType::LHzVy, {0, 0.2f, 0.3f}, true, {0, 0.2f, 0.3f}, true},
    {MovementType::Vy, {0, 0.2f, 0}, false, {0, 0.2f, 0}, false},
    {MovementType::LHxVy, {0, 0, 0}, false, {0.2f, 0, 0.3f}, true},
    {MovementType::Hx, {0.3f, 0, 0}, false, {0, 0, 0}, false},
};

// Returns the world-space step of the target for one 30 by 20 pixel drag.
template <typename T>
Vector3 Moved(ArmDrag& f, MovementType type, Quaternion turn) {
  // This runs many times inside one test, so the arm from the previous run has to go first or it
  // would answer the same pointer.
  eng::World::Reset();
  Arm a = f.BuildArm(false);
  a.root->SetRotation(turn);
  a.wristMarker->SetLocalPosition({1, 0, 0});  // well inside every reach
  f.template AddDrag<T>(a, type);
  f.Press();
  // Read after the press, because the press itself moves the target from where it was built onto
  // the wrist marker.
  const Vector3 start = a.target->position();
  f.Move({30, 20});
  return a.target->position() - start;
}

TEST_F(ArmDrag, EachClassMovesTheTargetByItsOwnTable) {
  const Quaternion turn = Quaternion::Euler(0, 90, 0);
  for (const TableRow& r : kTable) {
    // A quarter turn about y takes local z to world x and local x to world -z. The YZ arm's local
    // (0.2, 0, 0.3) therefore becomes (0.3, 0, -0.2) in the world; with an unturned root the two
    // spaces would agree and the flag would test nothing.
    const Vector3 common = r.commonLocal ? turn * r.common : r.common;
    const Vector3 yz = r.yzLocal ? turn * r.yz : r.yz;
    const int type = static_cast<int>(r.type);
    EXPECT_TRUE(Near(Moved<NewArmBehaviour>(*this, r.type, turn), common)) << "NewArmBehaviour, type " << type;
    EXPECT_TRUE(Near(Moved<CarArmBehavior>(*this, r.type, turn), common)) << "CarArmBehavior, type " << type;
    EXPECT_TRUE(Near(Moved<NewArmBehaviourYZ>(*this, r.type, turn), yz)) << "NewArmBehaviourYZ, type " << type;
  }
}

TEST_F(ArmDrag, AnUnhandledTypeStillFloorsReachesAndSpringsTheHinges) {
  Arm a = BuildArm(false);
  a.wristMarker->SetLocalPosition({1, 0, 0});
  auto* b = AddDrag<NewArmBehaviour>(a, MovementType::HxVz);
  b->separatePoint = 0.4f;
  Press();
  a.shoulder->SetLocalRotation(Quaternion::Euler(0, 0, 20));
  Move({30, 20});
  EXPECT_TRUE(Near(a.target->localPosition(), {1, 0.4f, 0})) << "floored on local y";
  EXPECT_NEAR(a.shoulderHinge->spring().targetPosition, 20.0f, 1e-3f) << "hinges updated";

  // About 5.1 m out, above the floor but far beyond the 2 m reach.
  a.target->SetLocalPosition({5, 1, 0});
  Move({30, 20});
  EXPECT_TRUE(Near(a.target->position(), a.wrist->position())) << "reach still applies";
}

TEST_F(ArmDrag, TheYZArmFloorsOnlyYAndZ) {
  for (Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
    for (bool yz : {false, true}) {
      eng::World::Reset();
      Arm a = BuildArm(false);
      a.wristMarker->SetLocalPosition({1, 0, 0});
      // The two classes are unrelated pointer types to the conditional operator, so one side is
      // cast to their shared base.
      ArmDragCore* b = yz ? static_cast<ArmDragCore*>(AddDrag<NewArmBehaviourYZ>(a, MovementType::HxVz))
                          : AddDrag<NewArmBehaviour>(a, MovementType::HxVz);
      b->limitAxis = axis;
      // HxVz moves the target in neither class, so only the floor can change it. Raising y or z to
      // 1.5 beside x = 1 gives a length of 1.80, still inside the YZ arm's 1.9; a higher floor
      // would set off the jump to the wrist and hide the result.
      b->separatePoint = 1.5f;
      Press();
      Move({0, 0});
      const int i = static_cast<int>(axis);
      const bool floored = !yz || axis != Axis::X;
      EXPECT_FLOAT_EQ(a.target->localPosition()[i], floored ? 1.5f : (i == 0 ? 1.0f : 0.0f))
          << (yz ? "YZ" : "NewArmBehaviour") << " axis " << i;
    }
  }
}

// Bone rotations set after the press, the sign setting of each joint, and the hinge targets in
// degrees that should follow.
struct AngleCase {
  Quaternion shoulder, elbow;
  DeltaAngleMultiWith mSd, mEb;
  float expectShoulder, expectElbow;
};

TEST_F(ArmDrag, JointAnglesAreUnsignedAndTurnedOnlyByTheSignSettings) {
  // The angle between two rotations has no sign and no axis: -30 about z and 30 about x both
  // measure 30. Only minusOne makes a target negative.
  const AngleCase cases[] = {
      {Quaternion::Euler(0, 0, 30), Quaternion::Euler(0, 0, 45), DeltaAngleMultiWith::One, DeltaAngleMultiWith::One,
       30, 45},
      {Quaternion::Euler(0, 0, -30), Quaternion::Euler(0, 0, -45), DeltaAngleMultiWith::One,
       DeltaAngleMultiWith::One, 30, 45},
      {Quaternion::Euler(30, 0, 0), Quaternion::Euler(0, -45, 0), DeltaAngleMultiWith::minusOne,
       DeltaAngleMultiWith::One, -30, 45},
      {Quaternion::Euler(0, 0, -30), Quaternion::Euler(0, 0, 45), DeltaAngleMultiWith::One,
       DeltaAngleMultiWith::minusOne, 30, -45},
  };
  for (const AngleCase& c : cases) {
    eng::World::Reset();
    Arm a = BuildArm(false);
    auto* b = AddDrag<NewArmBehaviour>(a);
    b->mSd = c.mSd;
    b->mEb = c.mEb;
    // The press records the rest rotations, so it has to come before the bones are turned;
    // otherwise the turned pose would count as rest and both angles would be 0.
    Press();
    a.shoulder->SetLocalRotation(c.shoulder);
    a.elbow->SetLocalRotation(c.elbow);
    // A frame without movement is enough to refresh the hinge targets while the pointer is held.
    Move({0, 0});
    EXPECT_NEAR(a.shoulderHinge->spring().targetPosition, c.expectShoulder, 1e-2f);
    EXPECT_NEAR(a.elbowHinge->spring().targetPosition, c.expectElbow, 1e-2f);
    EXPECT_FLOAT_EQ(a.shoulderHinge->spring().spring, kSpring.spring) << "spring kept from the first press";
    EXPECT_FLOAT_EQ(a.elbowHinge->spring().damper, kSpring.damper);
  }
}

TEST_F(ArmDrag, TheCarArmNeverCommandsMoreThan40Degrees) {
  // Below the cap, above it, negative and exactly at it. The cap works on the unsigned angle, so
  // -120 becomes 40, not -40.
  const float angles[][2] = {{25, 10}, {70, 55}, {-120, 179}, {0, 40}};
  for (const auto& pair : angles) {
    eng::World::Reset();
    Arm a = BuildArm(false);
    AddDrag<CarArmBehavior>(a);
    Press();
    a.shoulder->SetLocalRotation(Quaternion::Euler(0, 0, pair[0]));
    a.elbow->SetLocalRotation(Quaternion::Euler(0, 0, pair[1]));
    Move({0, 0});
    EXPECT_NEAR(a.shoulderHinge->spring().targetPosition, std::min(std::fabs(pair[0]), 40.0f), 1e-2f);
    EXPECT_NEAR(a.elbowHinge->spring().targetPosition, std::min(std::fabs(pair[1]), 40.0f), 1e-2f);
  }
}

TEST_F(ArmDrag, HingesAreLeftAloneUntilTheFirstPress) {
  Arm a = BuildArm(false);
  auto* b = AddDrag<NewArmBehaviour>(a);
  // No press has happened, so the spring settings that the first press copies from the hinges are
  // not there yet, and writing them back would replace the hinge's own.
  b->SetJointTargetPosition();  // as a level component might, before the player touched the arm
  EXPECT_FLOAT_EQ(a.shoulderHinge->spring().spring, kSpring.spring) << "an empty spring would leave the arm limp";
}

TEST_F(ArmDrag, TheMoreLimitArmCapsXAndYAndFloorsZInWorldSpace) {
  // The drag is per frame in pixels, and component is the index of the world coordinate compared
  // with limit. cap is true for an upper bound and false for a lower one.
  struct Case {
    Axis axis;
    Vector2 drag;
    int component;
    float limit;
    bool cap;
  };
  // On y the steps are 0.4, so the second frame would reach 0.8 and must stop at 0.5. On x the
  // first step lands exactly on 1.4 and later ones push against it. On z nothing is dragged: the
  // floor alone has to lift the target from 0 to 0.3.
  const Case cases[] = {{Axis::Y, {0, 40}, 1, 0.5f, true}, {Axis::X, {40, 0}, 0, 1.4f, true},
                        {Axis::Z, {0, 0}, 2, 0.3f, false}};
  for (const Case& c : cases) {
    eng::World::Reset();
    Arm a = BuildArm(false);
    a.wristMarker->SetLocalPosition({1, 0, 0});
    auto* b = AddDrag<NewArmBehaviorMoreLimit>(a);
    b->additionLimitAxis = c.axis;
    b->additionSeparatePoint = c.limit;
    Press();
    // Checked on every frame, because an uncapped target would leave the 2 m reach and jump back
    // to the wrist, where y is 0 and the last frame alone could look right.
    for (int i = 0; i < 12; ++i) {
      Move(c.drag);
      const float v = a.target->position()[c.component];
      if (c.cap)
        ASSERT_LE(v, c.limit + 1e-5f) << "frame " << i;
      else
        ASSERT_GE(v, c.limit - 1e-5f) << "frame " << i;
    }
  }
}

TEST_F(ArmDrag, TheCatArmStaysInItsBoxAndCapsEachFramesDelta) {
  Arm a = BuildArm(false);
  // Wired by hand, since this arm is driven by a target and two box corners and not by the rig and
  // hinges that AddDrag sets. The corners share the target's parent, so their local positions
  // compare directly.
  auto* cat = a.root->gameObject()->AddComponent<CatArmBehavior>();
  cat->rigTarget = a.target;
  cat->minPoint = Child("Min", a.root, {0, 0, 0});
  cat->maxPoint = Child("Max", a.root, {1, 1, 0});
  cat->mouseSensitive = 6.0f;
  a.target->SetLocalPosition({0.5f, 0.5f, 0.3f});
  Step();
  Press();
  EXPECT_TRUE(Near(a.target->localPosition(), {0.5f, 0.5f, 0.3f})) << "a press with no movement moves nothing";
  // The limit applies to each axis by itself: dy is -0.5, under 1, and passes whole as -0.05 m.
  Move({300, -5});  // dx 30 is cut to 1 axis unit: 0.1 m
  EXPECT_TRUE(Near(a.target->localPosition(), {0.6f, 0.45f, 0.3f}));
  // Each frame moves 0.1 m on both axes, so x meets its bound after four frames and y after five;
  // the rest press against the corner. Both corners have z 0, so the z of 0.3 shows that the box
  // does not bind depth.
  for (int i = 0; i < 10; ++i) Move({300, -300});
  EXPECT_TRUE(Near(a.target->localPosition(), {1.0f, 0.0f, 0.3f})) << "held in the box, z untouched";
}

TEST_F(ArmDrag, AnUnwiredArmLogsOnceAndStaysStill) {
  auto* b = GameObject::Create("Loose")->AddComponent<NewArmBehaviour>();
  // Press, move and release are three frames with the same missing references, yet just one error
  // may be logged.
  Press();
  Move({10, 10});
  Release();
  EXPECT_FALSE(b->checkInit);
  EXPECT_EQ(log.Count(eng::LogType::Error), 1) << log.Dump();
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "CONTROL: NewArmBehaviour on 'Loose' has no rigSd, rigEb"));
}

TEST_F(ArmDrag, TheHoldingSoundPlaysFromEveryPressToItsRelease) {
  auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  Step();
  sound->EnableCollisionSound();
  Arm a = BuildArm(false);
  auto* b = AddDrag<ArmHoldPlaySoundBehavior>(a);
  b->soundName = IngameCollisionSound::AudioPourLiquid;
  Step();
  Press();  // the first press starts it too: the hook runs before the capture
  EXPECT_TRUE(sound->FxContinuousCollide()->isPlaying());
  Move({10, 0});
  Release();
  EXPECT_FALSE(sound->FxContinuousCollide()->isPlaying());
  // The second press no longer captures anything, so this round shows that the sound does not
  // depend on the first-press path.
  Press();
  EXPECT_TRUE(sound->FxContinuousCollide()->isPlaying());
  Release();
  EXPECT_FALSE(sound->FxContinuousCollide()->isPlaying());
}

// ---- the first-generation behaviour ----

class FirstGeneration : public ArmFixture {
 protected:
  // The rig fields run from tip to root: rigA is the wrist and rigC the shoulder. movementSpeed is
  // metres per axis unit with no frame time in it, so 2 units always give 0.2 m.
  ArmController* AddController(const Arm& a) {
    auto* c = a.root->gameObject()->AddComponent<ArmController>();
    c->rigA = a.wrist;
    c->rigB = a.elbow;
    c->rigC = a.shoulder;
    c->target = a.target;
    c->modelA = a.wristMarker;
    c->hint = a.hint;
    c->shoulderJoint = a.shoulderHinge;
    c->elbowJoint = a.elbowHinge;
    c->movementSpeed = 0.1f;
    c->shoulderRotAxis = c->elbowRotAxis = Axis::Z;
    c->compareMoveLimitAxis = Axis::Y;
    c->shoulderDir = c->elbowDir = 1.0f;
    return c;
  }
};

TEST_F(FirstGeneration, DragSpeedIgnoresFrameTimeWhileTheNewFamilyScalesWithIt) {
  Arm old = BuildArm(false);
  old.wristMarker->SetLocalPosition({1, 1, 0});
  AddController(old);
  Arm fresh = BuildArm(false);
  fresh.root->SetPosition({0, 0, 5});
  fresh.wristMarker->SetLocalPosition({1, 1, 0});
  AddDrag<NewArmBehaviour>(fresh);
  Step();
  Press({540, 960}, {40, 0});
  EXPECT_TRUE(Near(old.target->position(), {1, 1, 0})) << "the press frame never drags";
  // The newer arm moves 0.2 m in the short frame and 0.4 m in the long one. It ends at (1.6, 1)
  // from its shoulder, 1.89 m out, so the reach limit does not disturb the comparison.
  for (float dt : {1.0f / 60.0f, 1.0f / 30.0f}) {
    const Vector3 o = old.target->position(), n = fresh.target->position();
    Move({20, 0}, dt);  // dx = 2 axis units
    EXPECT_NEAR(old.target->position().x - o.x, 0.2f, 1e-4f) << "dt " << dt;
    EXPECT_NEAR(fresh.target->position().x - n.x, 2.0f * dt * 6.0f, 1e-4f) << "dt " << dt;
  }
}

TEST_F(FirstGeneration, ReleaseSendsTheTargetToTheHandAndAnglesAreRawEulerDifferences) {
  Arm a = BuildArm(false);
  a.wristMarker->SetLocalPosition({1, 1, 0});
  auto* c = AddController(a);
  Step();
  // The reach is 2 m, so 0.06 is added to each component of the hint's (1, 0.5, 0). It is there
  // before any press.
  EXPECT_TRUE(Near(c->hintLocalPos, {1.06f, 0.56f, 0.06f})) << "hint plus 3% of the reach";
  Press();
  a.elbow->SetLocalRotation(Quaternion::Euler(0, 0, -10));  // reads 350
  a.shoulder->SetLocalRotation(Quaternion::Euler(0, 0, 15));
  // 200 pixels down is 20 axis units, or 2 m at this speed: y would go from 1 to -1 without the
  // floor.
  Move({0, -200});  // far below: floored at the hint's height
  EXPECT_NEAR(a.target->localPosition().y, 0.56f, 1e-4f);
  EXPECT_NEAR(a.elbowHinge->spring().targetPosition, 350.0f, 1e-2f) << "no wrap to +-180";
  EXPECT_NEAR(a.shoulderHinge->spring().targetPosition, 15.0f, 1e-2f);
  // A value outside the three axes reads as an angle of 0.
  EXPECT_FLOAT_EQ(c->GetAngleBelongAxis(*a.elbow, static_cast<Axis>(7)), 0.0f);
  Release();
  // The bones were turned above, so this is the wrist's present place and not the marker the drag
  // began from.
  EXPECT_TRUE(Near(a.target->position(), a.wrist->position()));
  EXPECT_FALSE(c->mouseDownCheck);
}

}  // namespace
}  // namespace arm_test
