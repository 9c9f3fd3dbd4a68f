/*
 * Drives the full-body solver on a small biped by moving goal objects, stepping frames and
 * measuring where the bones end up. Goals start on their own body parts, so a fresh rig is already
 * solved and only what a test moves should change. The bone lengths measured at rest are the
 * common yardstick: the solver may turn bones and move the pelvis, but not stretch a limb. Weights
 * and pull are set straight on the effectors and take effect at the next step.
 */
#include "platform/ik/FullBodyBipedIK.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/animation/Animator.h"
#include "tests/platform/ik/BipedRig.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Quaternion;
using eng::Transform;
using eng::Vector3;
using plat::FullBodyEffector;
using plat::IKLimb;

class FullBodyBipedIKTest : public eng::test::EngineFixture {
 protected:
  // The lengths are taken before the first step, while the rig still stands as it was built.
  void SetUp() override {
    EngineFixture::SetUp();
    rig = std::make_unique<plat::test::BipedRig>();
    for (const IKLimb* l : Limbs()) lengths.push_back(Lengths(*l));
  }
  // Reads the current rig on each call, because a test may replace it. The order must stay fixed,
  // since lengths is matched to it by index.
  std::vector<const IKLimb*> Limbs() const {
    return {&rig->ik->leftArm, &rig->ik->rightArm, &rig->ik->leftLeg, &rig->ik->rightLeg};
  }
  static std::pair<float, float> Lengths(const IKLimb& l) {
    return {Vector3::Distance(l.upper->position(), l.mid->position()),
            Vector3::Distance(l.mid->position(), l.tip->position())};
  }
  void ExpectLengthsKept() {
    for (size_t i = 0; i < lengths.size(); ++i) {
      auto now = Lengths(*Limbs()[i]);
      EXPECT_NEAR(now.first, lengths[i].first, 1e-4f) << "limb " << i << " upper bone stretched";
      EXPECT_NEAR(now.second, lengths[i].second, 1e-4f) << "limb " << i << " lower bone stretched";
    }
  }
  static void ExpectNear(Vector3 a, Vector3 b, float tol, const std::string& what) {
    EXPECT_LT(Vector3::Distance(a, b), tol) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                            << b.x << ", " << b.y << ", " << b.z << ")";
  }
  void ExpectFinitePose() {
    EXPECT_TRUE(rig->pelvis->position().IsFinite());
    // Null bones are skipped because one test takes a limb's middle bone away.
    for (const IKLimb* l : Limbs())
      for (Transform* t : {l->upper.Get(), l->mid.Get(), l->tip.Get()})
        if (t) {
          EXPECT_TRUE(t->position().IsFinite() && t->rotation().IsFinite()) << t->name() << " went NaN";
        }
  }

  std::unique_ptr<plat::test::BipedRig> rig;
  std::vector<std::pair<float, float>> lengths;
};

TEST_F(FullBodyBipedIKTest, ReachableHandAndFootGoalsAreReachedWhileTheRestStays) {
  struct Case {
    FullBodyEffector which;
    Vector3 goal;
  };
  // All four goals are within reach. The tightest is the right foot: 0.896 m from its hip, with a
  // leg of 0.902 m. Moving a goal or changing the rig's bone lengths can push it out of range.
  const Case cases[] = {
      {FullBodyEffector::LeftHand, {-0.6f, 1.9f, 0.2f}},  // raised
      {FullBodyEffector::RightHand, {0.3f, 1.2f, 0.35f}},  // folded in front of the belly
      {FullBodyEffector::LeftFoot, {-0.3f, 0.4f, 0.3f}},   // knee up
      {FullBodyEffector::RightFoot, {0.35f, 0.1f, -0.2f}}, // stepped back and out
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.which));
    // A new rig per case keeps one moved goal from affecting the next. The lengths measured in
    // SetUp still apply, as each rig is built with the same offsets.
    rig = std::make_unique<plat::test::BipedRig>();
    const Vector3 pelvisAt = rig->pelvis->position();
    const Vector3 otherFoot = rig->ik->rightLeg.tip->position();
    rig->ik->GetEffector(c.which).target->SetPosition(c.goal);
    Step();
    // Indexed by the enum's value, so slot 0, the body, has no limb, and the order has to follow
    // the enum.
    const IKLimb* limbs[] = {nullptr, &rig->ik->leftArm, &rig->ik->rightArm, &rig->ik->leftLeg, &rig->ik->rightLeg};
    ExpectNear(limbs[static_cast<int>(c.which)]->tip->position(), c.goal, 1e-3f, "tip on its goal");
    ExpectNear(rig->pelvis->position(), pelvisAt, 1e-5f, "pelvis");
    if (c.which != FullBodyEffector::RightFoot) ExpectNear(rig->ik->rightLeg.tip->position(), otherFoot, 1e-4f, "foot");
    ExpectLengthsKept();
  }
}

TEST_F(FullBodyBipedIKTest, AGoalOutOfReachStraightensTheLimbOrPullsTheBodyAfterIt) {
  // Level with the left shoulder at x = -0.25 and 2.25 m away from it, while the arm is only about
  // 0.58 m long.
  const Vector3 far(-2.5f, 1.55f, 0);
  rig->leftHandGoal->SetPosition(far);
  Step();
  const IKLimb& arm = rig->ik->leftArm;
  const Vector3 toFar = (far - arm.upper->position()).normalized();
  const float reach = lengths[0].first + lengths[0].second;
  ExpectNear(arm.tip->position(), arm.upper->position() + toFar * reach, 1e-3f, "straight towards the goal");
  ExpectNear(rig->pelvis->position(), {0, 1, 0}, 1e-5f, "no pull: the body stays");

  // With pull the body follows the hand and the hand gets there; a body effector at weight 1 pins it.
  rig->ik->body.positionWeight = 0.0f;
  // To bring the hand there, the shoulder has to travel about 1.67 m. The body weight is 0 at this
  // point because at 1 it would hold the pelvis in place, as the last step shows.
  rig->ik->leftHand.pull = 1.0f;
  Step();
  ExpectNear(arm.tip->position(), far, 1e-3f, "pulled to the goal");
  EXPECT_LT(rig->pelvis->position().x, -0.5f) << "the body was dragged left";
  rig->ik->body.positionWeight = 1.0f;
  Step();
  ExpectNear(rig->pelvis->position(), {0, 1, 0}, 1e-5f, "pinned by the body effector");
  ExpectLengthsKept();
}

TEST_F(FullBodyBipedIKTest, WeightsZeroAndOneForPositionAndRotation) {
  const Vector3 rest = rig->ik->rightArm.tip->position();
  const Quaternion restRotation = rig->ik->rightArm.tip->rotation();
  // The goal is moved and turned together, so a position or rotation that slips past a zero weight
  // becomes visible.
  rig->rightHandGoal->SetPositionAndRotation({0.5f, 1.8f, 0.3f}, Quaternion::Euler(0, 40, 80));
  rig->ik->rightHand.positionWeight = 0.0f;
  Step();
  ExpectNear(rig->ik->rightArm.tip->position(), rest, 1e-5f, "position weight 0 keeps the hand");
  EXPECT_EQ(rig->ik->rightArm.tip->rotation(), restRotation) << "rotation weight 0 keeps its turn";

  rig->ik->rightHand.positionWeight = 1.0f;
  rig->ik->rightHand.rotationWeight = 1.0f;
  Step();
  ExpectNear(rig->ik->rightArm.tip->position(), {0.5f, 1.8f, 0.3f}, 1e-3f, "position weight 1 reaches");
  EXPECT_EQ(rig->ik->rightArm.tip->rotation(), Quaternion::Euler(0, 40, 80)) << "rotation weight 1 matches";

  // Weights outside 0..1 are read as their nearest end.
  rig->ik->rightHand.positionWeight = 7.0f;
  rig->ik->rightHand.rotationWeight = -3.0f;
  Step();
  ExpectNear(rig->ik->rightArm.tip->position(), {0.5f, 1.8f, 0.3f}, 1e-3f, "weight 7 is 1");
  ExpectLengthsKept();
}

TEST_F(FullBodyBipedIKTest, TheBodyEffectorMovesThePelvisAndCarriesTheFreeLimbs) {
  // The feet goals stay where they are while the pelvis sinks by 0.2 m. The hips are then about
  // 0.72 m from the feet, well inside the 0.9 m leg, so the knees can take up the difference.
  const Vector3 feet[] = {rig->leftFootGoal->position(), rig->rightFootGoal->position()};
  const Vector3 handOffset = rig->ik->leftArm.tip->position() - rig->pelvis->position();
  rig->ik->leftHand.positionWeight = 0.0f;  // a free hand rides with the body
  rig->body->SetPositionAndRotation({0.15f, 0.8f, 0.1f}, Quaternion::Euler(0, 30, 0));
  Step();
  ExpectNear(rig->pelvis->position(), {0.15f, 0.8f, 0.1f}, 1e-5f, "pelvis on the body goal");
  EXPECT_EQ(rig->pelvis->rotation(), Quaternion::identity()) << "rotation weight 0 keeps the pelvis turn";
  ExpectNear(rig->ik->leftLeg.tip->position(), feet[0], 1e-3f, "left foot planted");
  ExpectNear(rig->ik->rightLeg.tip->position(), feet[1], 1e-3f, "right foot planted");
  // Comparing world offsets works only while the pelvis moves without turning, so this comes
  // before the rotation weight is raised.
  ExpectNear(rig->ik->leftArm.tip->position() - rig->pelvis->position(), handOffset, 1e-4f, "free hand came along");

  rig->ik->body.positionWeight = 0.5f;
  rig->ik->body.rotationWeight = 1.0f;
  Step();
  // The blend starts from the rest position, not from where the last step left the pelvis: half
  // way is (0.075, 0.9, 0.05). Starting from the previous result would leave it at (0.15, 0.8,
  // 0.1).
  ExpectNear(rig->pelvis->position(), Vector3::Lerp({0, 1, 0}, {0.15f, 0.8f, 0.1f}, 0.5f), 1e-4f, "half way");
  EXPECT_EQ(rig->pelvis->rotation(), Quaternion::Euler(0, 30, 0));
  ExpectLengthsKept();
}

TEST_F(FullBodyBipedIKTest, DegenerateGoalsAndSetUpsNeverGiveNaN) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    Vector3 hand, body;
  };
  // The goals on the shoulder and elbow are read from the rest pose, before any step. A goal on
  // the shoulder gives a distance of zero and so no direction to aim in; the next ones test a
  // short reach, a straight arm, and coordinates that are not numbers.
  const Case cases[] = {
      {"hand goal on the shoulder", rig->ik->leftArm.upper->position(), {0, 1, 0}},
      {"hand goal on the elbow", rig->ik->leftArm.mid->position(), {0, 1, 0}},
      {"hand goal straight through the shoulder line", {-5, 1.55f, 0}, {0, 1, 0}},
      {"hand goal NaN", {nan, 1, 0}, {0, 1, 0}},
      {"body goal infinite", {-0.6f, 1.5f, 0}, {inf, 0, 0}},
  };
  // The cases share one rig, so a NaN that got into the pose would also show in the cases after
  // it.
  for (const Case& c : cases) {
    rig->leftHandGoal->SetPosition(c.hand);
    rig->body->SetPosition(c.body);
    Step();
    SCOPED_TRACE(c.what);
    ExpectFinitePose();
    ExpectLengthsKept();
  }
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "not a finite point")) << log.Dump();

  // From here on ExpectLengthsKept can't be used, since it reads the position of every middle
  // bone. The body goal is still the infinite one from the last case, so the left arm has to reach
  // its goal despite both.
  rig->ik->rightArm.mid = nullptr;  // half a limb: refused, the rest still solves
  rig->leftHandGoal->SetPosition({-0.6f, 1.9f, 0.2f});
  Step();
  ExpectNear(rig->ik->leftArm.tip->position(), {-0.6f, 1.9f, 0.2f}, 1e-3f, "the other arm");
  // Clears only the solver's reference. The rig keeps its own pelvis pointer, which
  // ExpectFinitePose reads.
  rig->ik->pelvis = nullptr;
  Step();
  ExpectFinitePose();
}

}  // namespace

namespace {

// The animators write between the solver's pose fix and its solve: a limb without a goal keeps
// its animated pose, where fixing it in the solve would have thrown the animation away.
TEST_F(FullBodyBipedIKTest, AnAnimatedLimbWithoutAGoalKeepsItsAnimatedPose) {
  // Zero weights leave the limbs free; only the right hand gets its goal back, so solver and
  // animation work on different arms in the same frame.
  for (FullBodyEffector e : {FullBodyEffector::Body, FullBodyEffector::LeftHand, FullBodyEffector::RightHand,
                             FullBodyEffector::LeftFoot, FullBodyEffector::RightFoot})
    rig->ik->GetEffector(e).positionWeight = 0.0f;
  rig->ik->GetEffector(FullBodyEffector::RightHand).positionWeight = 1.0f;
  auto clip = std::make_shared<eng::AnimationClip>();
  eng::BoneCurve curve;
  // The path runs from the animator's object, the biped's root, by the bone names BipedRig gives,
  // so renaming a bone there would detach the curve.
  curve.path = "body_d/body_u/arm_l";
  // A single key makes the pose constant, so the expected 60 degrees don't depend on how far the
  // clip has played.
  curve.keys.keys = {{0.0f, Quaternion::Euler(0, 0, 60)}};
  clip->curves.push_back(curve);
  auto controller = std::make_shared<eng::AnimatorController>();
  eng::AnimatorLayer layer;
  layer.states.push_back({});
  layer.states[0].name = "Wave";
  layer.states[0].clip = eng::Asset<eng::AnimationClip>("test/wave", clip);
  controller->layers.push_back(layer);
  Step(1);  // the solver takes the rest pose before anything animates
  auto* animator = rig->root->gameObject()->AddComponent<eng::Animator>();
  animator->SetController(eng::Asset<eng::AnimatorController>("test/waving", controller));
  // The new goal is about 0.44 m from the right shoulder, within the arm's 0.58 m.
  const Vector3 rightGoal = rig->rightHandGoal->position() + Vector3(-0.15f, 0.1f, -0.05f);
  rig->rightHandGoal->SetPosition(rightGoal);
  Step(3);
  EXPECT_NEAR(Quaternion::Angle(rig->ik->leftArm.upper->localRotation(), Quaternion::Euler(0, 0, 60)), 0.0f, 0.01f)
      << "the animated arm is not put back to the rest pose";
  ExpectNear(rig->ik->rightArm.tip->position(), rightGoal, 1e-3f, "the other hand still reaches its goal");
}

}  // namespace
