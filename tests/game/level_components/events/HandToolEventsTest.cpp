/*
 * Tests components that respond to a hand-held tool and read how fast the hand moves from a
 * separate handRigid body. Contacts come from real collisions, while the test chooses the hand's
 * velocity, so the threshold under test does not depend on how an object happens to fall. Sounds
 * are checked indirectly: the chosen one-shot also requests a tap vibration, so counting taps
 * counts sounds. The nail and lever tests also check that the components stop reacting after their
 * event has run.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/HingeJoint.h"
#include "game/level_components/events/MatchesBoxCollisionEvent.h"
#include "game/level_components/events/NailCollisionEvent.h"
#include "game/level_components/events/OnCollisionEventCheckTargetPosition.h"
#include "tests/game/level_components/events/EventsFixture.h"

namespace stretchy::test {
namespace {

using platform::VibrationKind;

class HandToolEventsTest : public EventsFixture {
 protected:
  // Collision sounds have to be enabled here, or no tap would be requested and the counts below
  // would stay at zero. A test that calls Fresh has to repeat these steps, since that empties the
  // world.
  void SetUp() override {
    EventsFixture::SetUp();
    MakeManagers();
    sound->EnableCollisionSound();
  }
  // A floating body whose speed the components read as the hand's.
  eng::Rigidbody* Hand(eng::Vector3 velocity) {
    // Parked far from the other objects and without gravity, so nothing touches it and its
    // velocity stays as set.
    auto* rb = Ball({30, 30, 0}, "Untagged", false)->GetComponent<eng::Rigidbody>();
    rb->SetVelocity(velocity);
    return rb;
  }
};

// ===========================================================================================
// Nail
// ===========================================================================================

TEST_F(HandToolEventsTest, ANailIgnoresHitsWhileMovingAndItsLastStrokeStopsExactlyAtTheTarget) {
  eng::GameObject* nail = eng::GameObject::Create("Nail");
  nail->transform()->SetPosition({0, 1, 0});
  nail->transform()->SetLocalScale({0.3f, 0.5f, 0.3f});
  nail->AddComponent<eng::BoxCollider>();
  auto* events = nail->AddComponent<NailCollisionEvent>();
  events->collisionTag = "Hand";
  events->targetY = 0.75f;
  events->minForce = 0.2f;  // every stroke drives at least 0.2 m
  events->maxForce = 0.3f;
  events->interval = 0.2f;
  events->soundName = IngameCollisionSound::AudioHammer;  // one-shot with a tap: each sound counts
  int done = 0;
  events->onCollisionActions.AddListener([&] { ++done; });
  eng::GameObject* hammer = Ball({0, 2.5f, 0}, "Hand", false);
  hammer->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
  events->handRigid = hammer->GetComponent<eng::Rigidbody>();
  // Puts the hammer above the nail and sends it down at 6 m/s. The velocity is set after MoveTo,
  // which would otherwise clear it.
  auto strike = [&](float from = 2.5f) {
    MoveTo(hammer, {0, from, 0});
    hammer->GetComponent<eng::Rigidbody>()->SetVelocity({0, -6, 0});
  };

  Step();
  strike();
  ASSERT_TRUE(StepUntil([&] { return events->isStay; }, 30)) << "the first hit";
  Step(3);
  // The hammer's underside starts at 1.6 and the nail's top was at 1.25 before the stroke, sinking
  // to 1.05. At 6 m/s the gap takes under 0.1 s, so with the three steps before it the hit still
  // falls inside the 0.2 s stroke.
  strike(1.8f);  // lands while the nail is still going in
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(nail->transform()->position().y, 0.8f) << "one stroke of 0.2 m, the hit during it ignored";
  EXPECT_EQ(Requests(VibrationKind::Tap), 1) << "and not sounded";
  EXPECT_FALSE(events->isStay);

  strike();  // 0.8 - 0.2 would pass 0.75
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(nail->transform()->position().y, 0.75f);
  // The list runs when the target height is reached, not on each stroke: the first one left the
  // nail at 0.8 and ran nothing.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Requests(VibrationKind::Tap), 2);
  strike();
  StepSeconds(0.5f);
  EXPECT_EQ(done, 1) << "a nail that is in takes no more hits";
  EXPECT_FLOAT_EQ(nail->transform()->position().y, 0.75f);
}

// ===========================================================================================
// Matches box
// ===========================================================================================

TEST_F(HandToolEventsTest, RubbingSparksOnlyAboveTheSparkSpeedAndRunsTheListOnceTheBudgetIsSpent) {
  struct Case {
    float handSpeed;
    bool sparks;
  };
  // The first speed equals forceToSpark exactly and must not spark, so the comparison is strict.
  // 2.5 lies above it.
  for (const Case& c : {Case{2.0f, false}, Case{2.5f, true}}) {
    SCOPED_TRACE(c.handSpeed);
    Fresh();
    MakeManagers();
    sound->EnableCollisionSound();
    auto* box = Floor()->AddComponent<MatchesBoxCollisionEvent>();
    box->collisionTag = "Match";
    box->forceToSpark = 2.0f;
    box->forceToInvokeEvent = 5.0f;
    eng::GameObject* fxGo = eng::GameObject::Create("Spark");
    auto* fx = fxGo->AddComponent<eng::ParticleSystem>();
    fx->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);  // it plays on awake
    box->sparkFX = fx;
    // The speed is read from this body, so the match itself can simply rest on the box and keep
    // the contact going.
    box->handRigid = Hand({c.handSpeed, 0, 0});
    std::vector<float> runs;
    box->onCollisionActions.AddListener([&] { runs.push_back(Now()); });
    DropBall(0, 0.0f, "Match");
    StepSeconds(1.0f);
    EXPECT_EQ(box->sparkFX->isPlaying(), c.sparks);
    EXPECT_EQ(Requests(VibrationKind::Tap) > 0, c.sparks) << "the spark's sound is a one-shot with a tap";
    // Samples every 0.1 s spend the speed: the third one empties a budget of 5, then every one runs.
    ASSERT_GE(runs.size(), 6u);
    // At speed 2 the first two samples spend 4 of the 5 and the third goes past it. About ten
    // samples fit in one second, so roughly eight are left to run the list.
    EXPECT_LE(runs.size(), 9u);
    // The tolerance is about two frames of 1/60 s, as a sample can only be taken when a frame or
    // step comes round.
    for (size_t i = 1; i < runs.size(); ++i) EXPECT_NEAR(runs[i] - runs[i - 1], 0.1f, 0.035f) << i;
  }
}

// ===========================================================================================
// Lever check
// ===========================================================================================

TEST_F(HandToolEventsTest, TheLeverCheckFiresOnceAtTheFirstContactThatFindsTheSpringAimedLowEnough) {
  // Floats at the edge of the floor and 3 m above it, so the lever makes no contact of its own and
  // only the dropped balls trigger the check.
  eng::GameObject* lever = Ball({10, 3, 0}, "Untagged", false);
  auto* hinge = lever->AddComponent<eng::HingeJoint>();
  eng::JointSpring spring;
  spring.targetPosition = 45.0f;
  hinge->SetSpring(spring);
  auto* check = Floor()->AddComponent<OnCollisionEventCheckTargetPosition>();
  check->hjCheck = hinge;
  check->targetPositionToInvokeEvent = 30.0f;
  int fired = 0;
  check->onCollisionActions.AddListener([&] { ++fired; });
  // This contact comes while the aim is still too high. It must neither fire nor use up the single
  // firing.
  DropBall(-2, 0.2f);
  Step(40);
  EXPECT_EQ(fired, 0) << "aimed at 45 degrees: not below 30";
  spring.targetPosition = 10.0f;
  hinge->SetSpring(spring);
  // The two heights make the landings follow each other, about 0.20 s and 0.45 s after the drop,
  // so the second one meets a check that has already fired.
  DropBall(0, 0.2f);
  DropBall(2, 1.0f);
  Step(60);
  EXPECT_EQ(fired, 1) << "fired at the first low-aimed contact, and only once";
  EXPECT_TRUE(check->invokeCheck);
}

}  // namespace
}  // namespace stretchy::test
