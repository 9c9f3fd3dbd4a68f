/*
 * Runs a two-bone limb solver through whole engine frames and checks where the bones end up. The
 * fixture puts the solver on a Limb object, with the shoulder, target and hint as its children and
 * the elbow and wrist chained below the shoulder. A test moves the target or changes a solver
 * field, calls Step so that the frame does the solve, then reads positions and rotations back from
 * the same transforms. No test calls the solve directly, so its place in the frame is exercised
 * too.
 */
#include "platform/ik/TwoBoneIK.h"

#include <gtest/gtest.h>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/tween/TransformTweens.h"
#include "platform/ik/IKSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Quaternion;
using eng::Transform;
using eng::Vector3;
using plat::TwoBoneIK;

// A limb resting straight along +x from the origin: upper bone 1 m, lower bone 0.8 m.
class TwoBoneIKTest : public eng::test::EngineFixture {
 protected:
  // The target gets no position here, so a test has to place it before the solve means anything.
  void SetUp() override {
    EngineFixture::SetUp();
    auto* limb = eng::GameObject::Create("Limb");
    root = eng::GameObject::Create("Shoulder", limb->transform())->transform();
    mid = eng::GameObject::Create("Elbow", root)->transform();
    mid->SetLocalPosition({1, 0, 0});
    tip = eng::GameObject::Create("Wrist", mid)->transform();
    // The rest tip lies at 1 + 0.8 = 1.8 on the x axis, the value later tests expect whenever the
    // solver must not move the limb.
    tip->SetLocalPosition({0.8f, 0, 0});
    target = eng::GameObject::Create("Target", limb->transform())->transform();
    hint = eng::GameObject::Create("Hint", limb->transform())->transform();
    // Halfway along the 1.8 m limb and 1 m above it, so by default the elbow bends towards +y.
    hint->SetPosition({0.9f, 1, 0});
    ik = limb->AddComponent<TwoBoneIK>();
    ik->root = root;
    ik->mid = mid;
    ik->tip = tip;
    ik->target = target;
    ik->hint = hint;
  }
  // Measures between world positions, so a solver that reached its goal by moving a bone instead
  // of rotating it would fail here.
  void ExpectLengthsKept() {
    EXPECT_NEAR(Vector3::Distance(root->position(), mid->position()), 1.0f, 1e-4f) << "upper bone stretched";
    EXPECT_NEAR(Vector3::Distance(mid->position(), tip->position()), 0.8f, 1e-4f) << "lower bone stretched";
  }
  static void ExpectNear(Vector3 a, Vector3 b, float tol, const char* what) {
    EXPECT_LT(Vector3::Distance(a, b), tol) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                            << b.x << ", " << b.y << ", " << b.z << ")";
  }

  Transform *root = nullptr, *mid = nullptr, *tip = nullptr, *target = nullptr, *hint = nullptr;
  TwoBoneIK* ik = nullptr;
};

TEST_F(TwoBoneIKTest, ReachableTargetsAreReachedWithTheElbowTowardsTheHint) {
  struct Case {
    Vector3 target, hint;
  };
  // The two bones can reach distances from 1 - 0.8 = 0.2 to 1 + 0.8 = 1.8 from the root. The goals
  // below lie between about 0.36 (the folded one) and 1.3, so each can be reached exactly.
  const Case cases[] = {
      {{1.2f, 0.5f, 0}, {0.9f, 1, 0}},   // in the plane, elbow up
      {{1.2f, 0.5f, 0}, {0.9f, -1, 0}},  // same goal, elbow down
      {{0.3f, 0.2f, 0}, {0.9f, 1, 0}},   // folded nearly shut
      {{0.5f, 0.9f, 0.6f}, {0, 0, 1}},   // out of the rest plane
      {{-1.0f, 0.4f, 0.2f}, {0, 1, 0}},  // behind the root
  };
  for (const Case& c : cases) {
    target->SetPosition(c.target);
    hint->SetPosition(c.hint);
    Step();
    ExpectNear(tip->position(), c.target, 1e-3f, "tip");
    ExpectLengthsKept();
    // The elbow sits on the hint's side of the root-goal line.
    Vector3 line = c.target.normalized();
    // Subtracting the part along the line leaves the offset at right angles to it; this works
    // without a start point because the root is at the origin. In the first case the line is about
    // (0.92, 0.38, 0) and the hint's offset about (-0.22, 0.53, 0), so the elbow must lean up and
    // back.
    Vector3 elbowOff = mid->position() - line * Vector3::Dot(mid->position(), line);
    Vector3 hintOff = c.hint - line * Vector3::Dot(c.hint, line);
    EXPECT_GT(Vector3::Dot(elbowOff, hintOff), 0.0f) << "elbow bent away from the hint";
  }
}

TEST_F(TwoBoneIKTest, TargetOutOfReachStraightensTheLimbTowardsIt) {
  // 5 m away against a reach of 1.8, so the bones can only line up along +y, with the elbow at 1
  // and the tip at 1.8.
  target->SetPosition({0, 5, 0});
  Step();
  ExpectNear(tip->position(), {0, 1.8f, 0}, 1e-3f, "straight tip");
  ExpectNear(mid->position(), {0, 1.0f, 0}, 1e-3f, "straight elbow");
}

TEST_F(TwoBoneIKTest, SolvesFromTheRestPoseEveryFrameSoTheAnswerDoesNotDrift) {
  target->SetPosition({1.0f, 0.6f, 0});
  Step();
  const Quaternion first = root->localRotation(), firstMid = mid->localRotation();
  // The target has not moved, so thirty more solves must repeat the first one; a solve that built
  // on its own last result could creep.
  Step(30);
  EXPECT_EQ(root->localRotation(), first);
  EXPECT_EQ(mid->localRotation(), firstMid);
  // Without fixTransforms the last answer is the start: a target in reach is still reached.
  ik->fixTransforms = false;
  target->SetPosition({0.8f, -0.7f, 0.1f});
  Step();
  ExpectNear(tip->position(), {0.8f, -0.7f, 0.1f}, 1e-3f, "tip from the last pose");
}

TEST_F(TwoBoneIKTest, WeightsBlendThePositionAndTheTipRotation) {
  target->SetPosition({1.0f, 1.0f, 0});
  target->SetRotation(Quaternion::Euler(0, 0, 70));
  // The target is also turned by 70 degrees, yet the tip must keep its rotation, as rotationWeight
  // is still at its default here.
  ik->positionWeight = 0.0f;
  Step();
  ExpectNear(tip->position(), {1.8f, 0, 0}, 1e-4f, "weight 0 keeps the tip");
  EXPECT_EQ(tip->rotation(), Quaternion::identity());

  ik->positionWeight = 0.5f;
  ik->rotationWeight = 1.0f;
  Step();
  // Half way between (1.8, 0, 0) and (1, 1, 0) is (1.4, 0.5, 0), about 1.49 from the root. That is
  // within reach, so the tip can get there with both bone lengths kept.
  ExpectNear(tip->position(), Vector3::Lerp({1.8f, 0, 0}, {1.0f, 1.0f, 0}, 0.5f), 1e-3f, "half way");
  EXPECT_EQ(tip->rotation(), Quaternion::Euler(0, 0, 70));
  ExpectLengthsKept();
}

// Moves the target in Update; records in LateUpdate where the tip was.
class Probe : public eng::MonoBehaviour {
 public:
  Transform* target = nullptr;
  Transform* tip = nullptr;
  Vector3 goal, seenInLateUpdate;
  void Update() override { target->SetPosition(goal); }
  void LateUpdate() override { seenInLateUpdate = tip->position(); }
};

TEST_F(TwoBoneIKTest, RunsAfterUpdateAndTweensAndBeforeLateUpdate) {
  auto* probe = eng::GameObject::Create("Probe")->AddComponent<Probe>();
  probe->target = target;
  probe->tip = tip;
  probe->goal = {1.1f, 0.9f, 0};
  Step();
  ExpectNear(probe->seenInLateUpdate, probe->goal, 1e-3f, "solved before LateUpdate");
  // Left enabled, the probe would put the target back on its own goal in each Update and fight the
  // tween.
  probe->SetEnabled(false);

  eng::DOMove(target, {0.4f, 1.2f, 0}, 0.05f);
  // At 1/60 s a frame, 0.05 s is three frames; the fourth is a margin.
  Step(4);  // the tween ends inside these frames; the solve of the same frame follows it
  ExpectNear(tip->position(), {0.4f, 1.2f, 0}, 1e-3f, "solved after the tween");
  EXPECT_GE(plat::IKSystem::kOrder, 101) << "IK must run after tweens (order 100)";
}

TEST_F(TwoBoneIKTest, DisabledOrIncompleteSolversLeaveThePoseAlone) {
  target->SetPosition({0.5f, 0.5f, 0});
  ik->SetEnabled(false);
  Step();
  ExpectNear(tip->position(), {1.8f, 0, 0}, 1e-5f, "disabled");

  ik->SetEnabled(true);
  ik->mid = nullptr;
  // Three frames but a single warning below: the solver reports the missing bone once, not on each
  // frame.
  Step(3);
  ExpectNear(tip->position(), {1.8f, 0, 0}, 1e-5f, "no mid bone");
  EXPECT_EQ(log.Count(eng::LogType::Warning), 1) << log.Dump();
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "IK: TwoBoneIK on 'Limb' needs root, mid, tip and target"));
}

TEST_F(TwoBoneIKTest, AZeroLengthBoneIsRefusedNotSolved) {
  // Puts the wrist on the elbow, so the lower bone has no length and no direction to aim. The root
  // must stay finite and unrotated.
  tip->SetLocalPosition(Vector3::zero());
  target->SetPosition({0.5f, 0.5f, 0});
  Step();
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "zero length")) << log.Dump();
  EXPECT_TRUE(root->localRotation().IsFinite());
  EXPECT_EQ(root->localRotation(), Quaternion::identity());
}

}  // namespace
