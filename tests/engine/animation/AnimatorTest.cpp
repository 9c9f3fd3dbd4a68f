/*
 * Drives an Animator through small controllers built in code and checks the state it reports and
 * the bone angles it writes. Most tests build on TwoStates, add parameters, transitions or a
 * layer, create the animator and then step whole frames. Times are worked out in frames of 1/60 s,
 * so 15 steps make a quarter of a second. The remaining tests cover callbacks, the animator's
 * place in the frame, warnings for bad names and allocations.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "tests/engine/animation/AnimationTestKit.h"
#include "tests/support/AllocationCounter.h"

namespace eng::test {
namespace {

// The two poses are 90 degrees apart, so the arm's angle alone tells which state is showing or how
// far a fade has come. Down loops over 1 s; Up runs once over 2 s.
std::shared_ptr<AnimatorController> TwoStates() {
  auto c = std::make_shared<AnimatorController>();
  AnimatorLayer base;
  base.name = "Base";
  base.states = {State("Down", PoseClip("arm", 0.0f, 1.0f, true)), State("Up", PoseClip("arm", 90.0f, 2.0f, false))};
  c->layers.push_back(base);
  return c;
}

TEST_F(AnimatorTest, StartsInTheDefaultStateAndPlayJumpsAtOnce) {
  Animator* a = MakeAnimator(TwoStates());
  Step(1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Down")) << "no default: the first state";
  a->Play("Up");
  AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Up")) << "the state info reads the new state straight after Play";
  EXPECT_FLOAT_EQ(info.length, 2.0f);
  EXPECT_FALSE(info.loop);
  Step(1);
  EXPECT_NEAR(ZOf(arm), 90.0f, 1e-3f);
  // Play starts Up from its beginning, so one frame of a 2 s state is kFrame / 2 of its length.
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, kFrame / 2.0f, 1e-5f);
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheOldPoseOverTheGivenTime) {
  Animator* a = MakeAnimator(TwoStates());
  Step(1);
  a->CrossFadeInFixedTime("Up", 0.5f);
  EXPECT_TRUE(a->IsInTransition(0));
  // {frames stepped, expected arm angle}: linear in the fade fraction, slerped.
  const struct { int frames; float degrees; } cases[] = {{15, 45.0f}, {15, 90.0f}};
  for (const auto& c : cases) {
    Step(c.frames);
    EXPECT_NEAR(ZOf(arm), c.degrees, 0.2f) << "after " << c.frames << " more frames";
  }
  EXPECT_FALSE(a->IsInTransition(0)) << "the fade has ended";
  // CrossFade's duration is a fraction of the current state's length (Up: 2 s).
  a->CrossFade("Down", 0.25f);
  // A quarter of 2 s is a 0.5 s fade, so 15 frames again land halfway, this time on the way down.
  Step(15);
  EXPECT_NEAR(ZOf(arm), 45.0f, 0.2f);
}

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnceAndIsUsedUp) {
  auto c = TwoStates();
  c->parameters = {{"Go", AnimatorParameterType::Trigger, 0.0f}};
  // Both directions wait for the same trigger, so one that was not used up would send the animator
  // straight back.
  c->layers[0].transitions = {Transition("Down", "Up", {{"Go", AnimatorConditionMode::If, 0.0f}}),
                              Transition("Up", "Down", {{"Go", AnimatorConditionMode::If, 0.0f}})};
  Animator* a = MakeAnimator(c);
  Step(1);
  a->SetTrigger(std::string("Go"));
  Step(1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Up"));
  EXPECT_FALSE(a->GetBool(Animator::StringToHash("Go"))) << "taking the transition used the trigger up";
  // An odd number of frames matters: if the trigger stayed set and the state flipped on each
  // frame, five flips from Up would end in Down and fail the next check.
  Step(5);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Up")) << "one trigger, one transition";
}

TEST_F(AnimatorTest, FloatAndIntConditionsAndExitTimeGateTransitions) {
  auto c = TwoStates();
  c->parameters = {{"Speed", AnimatorParameterType::Float, 0.0f}, {"Mood", AnimatorParameterType::Int, 0.0f}};
  c->layers[0].transitions = {Transition("Down", "Up", {{"Speed", AnimatorConditionMode::Greater, 0.5f}}),
                              Transition("Up", "Down", {{"Mood", AnimatorConditionMode::Equals, 2.0f}})};
  c->layers[0].transitions[1].hasExitTime = true;
  c->layers[0].transitions[1].exitTime = 0.5f;  // one second of Up's two
  Animator* a = MakeAnimator(c);
  a->SetFloat("Speed", 0.5f);
  Step(2);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Down")) << "0.5 is not greater than 0.5";
  a->SetFloat("Speed", 0.6f);
  // Mood already meets its condition here, so from now on only the exit time holds the animator in
  // Up.
  a->SetInteger("Mood", 2);
  Step(1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Up"));
  // Without this, Speed would still be above 0.5 when the animator returns to Down and would send
  // it to Up again.
  a->SetFloat("Speed", 0.0f);
  // The exit time falls 60 frames into Up. 50 frames stay short of it, and the 15 that follow pass
  // it.
  Step(50);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Up")) << "before its exit time";
  Step(15);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Down"));
}

TEST_F(AnimatorTest, AnUpperLayerOverridesOnlyItsBonesByItsWeight) {
  auto c = TwoStates();
  AnimatorLayer upper;
  upper.name = "Hands";
  upper.weight = 0.5f;
  // The clip has a curve for the hand only, so this layer has nothing to say about the arm.
  upper.states = {State("Wave", PoseClip("arm/hand", 60.0f))};
  c->layers.push_back(upper);
  Animator* a = MakeAnimator(c);
  a->Play("Up");
  Step(1);
  EXPECT_NEAR(ZOf(arm), 90.0f, 1e-3f) << "the hands layer leaves the arm to the base layer";
  // The angle is local to the arm, so the arm's own 90 degrees do not enter: 60 degrees at weight
  // 0.5 gives 30.
  EXPECT_NEAR(ZOf(hand), 30.0f, 0.1f) << "half of the wave over the rest pose";
  EXPECT_EQ(a->GetLayerIndex("Hands"), 1);
  a->SetLayerWeight(1, 0.0f);
  Step(1);
  EXPECT_NEAR(ZOf(hand), 0.0f, 1e-3f) << "weight 0: back at rest";
}

TEST_F(AnimatorTest, BadNamesAreLoggedAndChangeNothing) {
  auto c = TwoStates();
  c->parameters = {{"Run", AnimatorParameterType::Bool, 0.0f}};
  // The target state does not exist; the animator has to warn about it and keep running.
  c->layers[0].transitions = {Transition("Down", "Nowhere", {{"Run", AnimatorConditionMode::If, 0.0f}})};
  Animator* a = MakeAnimator(c);
  a->Play("Missing");
  // Run is a Bool, so the float write must be refused and GetBool has to stay false below.
  a->SetFloat("Run", 1.0f);
  a->SetBool("Nothing", true);
  a->GetCurrentAnimatorStateInfo(7);
  Step(2);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Down"));
  EXPECT_FALSE(a->GetBool("Run"));
  // One fragment for each mistake above: the transition's target, the Play, the mistyped write,
  // the unknown parameter and the layer index.
  for (const char* fragment : {"names a state it does not have", "no state 'Missing'", "it is a Bool, not a Float",
                               "'Nothing': the controller has no such parameter", "no layer 7"})
    EXPECT_TRUE(log.Contains(LogType::Warning, fragment)) << fragment << "\n" << log.Dump();
}

// Counts its callbacks, for the state it names.
class CountingBehaviour : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++enters; }
  void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { ++exits; }
  void OnStateMachineExit(Animator&, int) override { ++machineExits; }
  // machineExits counts departures from a whole group of states, while exits counts departures
  // from the one state.
  int enters = 0, updates = 0, exits = 0, machineExits = 0;
};

TEST_F(AnimatorTest, StateBehavioursHearTheirStateOnly) {
  auto c = std::make_shared<AnimatorController>();
  AnimatorLayer base;
  // Cheer and Jump share the group "Happy" and Idle has none, so moving between the first two must
  // not count as leaving the group.
  base.states = {State("Idle"), State("Cheer", {}, "Happy"), State("Jump", {}, "Happy")};
  c->layers.push_back(base);
  Animator* a = MakeAnimator(c);
  auto* cheer = root->AddComponent<CountingBehaviour>();
  cheer->AttachTo("Cheer");
  cheer->SetEnabled(false);
  cheer->SetEnabled(true);  // re-registers with the state name set
  Step(3);
  EXPECT_EQ(cheer->enters + cheer->updates, 0);
  a->Play("Cheer");
  Step(3);
  a->CrossFadeInFixedTime("Jump", 0.1f);
  EXPECT_EQ(cheer->machineExits, 0) << "Jump is in the same group";
  // Ten frames outlast the 0.1 s fade, which takes about six.
  Step(10);
  // No frame is stepped after this, so Play itself has to deliver the group's exit callback.
  a->Play("Idle");
  EXPECT_EQ(cheer->enters, 1);
  // Three frames were stepped in Cheer before the fade, and the fade's own frames leave the count
  // there.
  EXPECT_EQ(cheer->updates, 3);
  EXPECT_EQ(cheer->exits, 1) << "left when the fade to Jump ended";
  EXPECT_EQ(cheer->machineExits, 1) << "Idle is outside the Happy group";
}

TEST_F(AnimatorTest, AdvancesAfterUpdateAndBeforeLateUpdateAndIK) {
  struct Probe : MonoBehaviour {
    Animator* animator = nullptr;
    GameObject* bone = nullptr;
    // No pose here gives -1, so a LateUpdate that never ran would show up as a failure.
    float seenInLate = -1.0f;
    void Update() override { animator->Play("Up"); }
    void LateUpdate() override { seenInLate = bone->transform()->localEulerAngles().z; }
  };
  Animator* a = MakeAnimator(TwoStates());
  auto* probe = root->AddComponent<Probe>();
  probe->animator = a;
  probe->bone = arm;
  // A single frame decides it: had the animator advanced before Update, LateUpdate would still see
  // Down's 0 degrees.
  Step(1);
  EXPECT_NEAR(probe->seenInLate, 90.0f, 1e-3f) << "LateUpdate sees the pose of this frame's Play";
  EXPECT_LT(AnimatorSystem::Get().order(), 300) << "before the IK solvers";
  EXPECT_GT(AnimatorSystem::Get().order(), 100) << "after the tweens";
}

TEST_F(AnimatorTest, SteadyFramesAllocateNothing) {
  auto c = TwoStates();
  c->parameters = {{"Go", AnimatorParameterType::Trigger, 0.0f}};
  c->layers[0].transitions = {Transition("Down", "Up", {{"Go", AnimatorConditionMode::If, 0.0f}}, 0.2f),
                              Transition("Up", "Down", {{"Go", AnimatorConditionMode::If, 0.0f}}, 0.2f)};
  Animator* a = MakeAnimator(c);
  // Lets first-time set-up happen outside the counted stretch.
  Step(2);
  int go = Animator::StringToHash("Go");
  int64_t n = AllocationsDuring([&] {
    for (int i = 0; i < 120; ++i) {
      // The trigger is set six times, 20 frames apart. A 0.2 s fade takes about 12 frames, so each
      // one ends before the next trigger and the run covers both fading and plain frames.
      if (i % 20 == 0) a->SetTrigger(go);
      // Advancing the animator directly leaves the rest of the engine's frame out of the count.
      a->Advance(kFrame);
    }
  });
  EXPECT_EQ(n, 0) << "advancing, fading and taking transitions";
}

}  // namespace
}  // namespace eng::test
