/*
 * Tests single tweens from creation to death: timing, loops, callbacks, control through handles,
 * re-targeting, time scale, and the value types they can drive. A test usually creates a tween on
 * a local variable or a transform, advances 1/60 s frames with Step and compares the value, the
 * handle's state and the recorded events. Lambdas capture test locals by reference, so those
 * locals have to outlive the steps that run the tween. A finished tween is killed unless
 * SetAutoKill(false) is set, which is why tests that reuse a handle set it first. Tests that loop
 * over cases call World::Reset between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "tests/engine/tween/TweenTestKit.h"

namespace eng::test {
namespace {

// ============================================================ timing

TEST_F(TweenTest, MoveEndsExactlyOnTheFrameItsDurationIsReached) {
  Transform* t = MakeTransform();
  int completed = 0;
  Tweener move = DOMove(t, Vector3(3.0f, -1.0f, 2.0f), 1.0f).OnComplete([&] { ++completed; });
  // 59 frames of 1/60 s stay short of the 1 s duration, and the next step reaches it. Going one
  // frame at a time around the end catches a tween that finishes early or late.
  Step(59);
  EXPECT_LT(t->position().x, 3.0f) << "one frame before the end it is still moving";
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(move.IsPlaying());
  Step(1);
  EXPECT_EQ(t->position().x, 3.0f) << "the end value is written exactly, not start + change";
  EXPECT_EQ(t->position().y, -1.0f);
  EXPECT_EQ(t->position().z, 2.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(move.IsActive()) << "auto-kill removes a finished tween";
  Step(5);
  EXPECT_EQ(completed, 1) << "OnComplete runs once";
}

TEST_F(TweenTest, LinearMoveIsProportionalAndLocalAxisMoveLeavesOtherAxesFree) {
  // The parent stands at x = 10, so a local end of 2 must come out as 12 in world space. A tween
  // that wrote world positions would fail one of the two checks.
  Transform* parent = MakeTransform("Parent", Vector3(10.0f, 0.0f, 0.0f));
  Transform* child = GameObject::Create("Child", parent)->transform();
  DOLocalMoveX(child, 2.0f, 1.0f).SetEase(Ease::Linear);
  Step(15);
  EXPECT_NEAR(child->localPosition().x, 0.5f, 1e-4f);
  // The write comes a quarter of the way through. If the tween stored the whole start vector and
  // wrote it back, y would return to 0 on the next frame.
  child->SetLocalPosition(Vector3(child->localPosition().x, 7.0f, 0.0f));  // someone else moves y
  Step(45);
  EXPECT_EQ(child->localPosition().x, 2.0f);
  EXPECT_EQ(child->localPosition().y, 7.0f) << "an axis tween writes only its axis";
  EXPECT_NEAR(child->position().x, 12.0f, 1e-5f) << "local moves are relative to the parent";
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
  Transform* t = MakeTransform();
  bool started = false;
  DOLocalMoveX(t, 1.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { started = true; });
  Step(20);
  // The object is moved on frame 20, before the delay ends on frame 30. At frame 45 the tween is
  // halfway from -1 to 1, which is 0. A start read at creation would give 0.5 there.
  t->SetLocalPosition(Vector3(-1.0f, 0.0f, 0.0f));  // moved during the delay
  Step(9);
  EXPECT_FALSE(started) << "OnStart waits for the delay";
  EXPECT_EQ(t->localPosition().x, -1.0f) << "nothing is written during the delay";
  Step(16);
  EXPECT_TRUE(started);
  EXPECT_NEAR(t->localPosition().x, 0.0f, 0.02f) << "halfway from where it was when the delay ended";
  Step(15);
  EXPECT_EQ(t->localPosition().x, 1.0f) << "delay plus duration: done on frame 60";
}

struct LoopCase {
  LoopType type;
  float at25, at75, at100;  // x after 0.25 s, 0.75 s and 1 s (two loops of 0.5 s, 0 -> 1)
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  // At 0.75 s Restart and Yoyo both show 0.5, one rising and one falling, and the value at 1 s
  // separates them. Incremental begins its second loop where the first ended, so it runs from 1 to
  // 2 and shows 1.5 halfway.
  const LoopCase cases[] = {
      {LoopType::Restart, 0.5f, 0.5f, 1.0f},
      {LoopType::Yoyo, 0.5f, 0.5f, 0.0f},
      {LoopType::Incremental, 0.5f, 1.5f, 2.0f},
  };
  for (const LoopCase& c : cases) {
    // Each case begins with an empty world, so the check for zero active tweens at its end cannot
    // be upset by the case before.
    World::Reset();
    Transform* t = MakeTransform();
    int steps = 0, completes = 0;
    DOLocalMoveX(t, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(2, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    const int type = static_cast<int>(c.type);
    Step(15);
    EXPECT_NEAR(t->localPosition().x, c.at25, 1e-4f) << "loop type " << type;
    Step(15);
    EXPECT_EQ(steps, 1) << "loop type " << type;
    Step(15);
    EXPECT_NEAR(t->localPosition().x, c.at75, 1e-4f) << "loop type " << type;
    Step(15);
    EXPECT_NEAR(t->localPosition().x, c.at100, 1e-6f) << "loop type " << type;
    EXPECT_EQ(steps, 2) << "loop type " << type;
    EXPECT_EQ(completes, 1) << "loop type " << type;
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0) << "loop type " << type;
  }
}

TEST_F(TweenTest, EndlessLoopsKeepGoingAndCannotComplete) {
  Transform* t = MakeTransform();
  int steps = 0;
  Tweener spin = DOLocalMoveY(t, 1.0f, 0.1f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  // 600 frames are 10 s, and a loop of 0.1 s takes 6 frames, so 100 loops must have ended without
  // drift in the count.
  Step(600);
  EXPECT_TRUE(spin.IsPlaying());
  EXPECT_EQ(steps, 100);
  spin.Complete();
  EXPECT_TRUE(spin.IsPlaying()) << "an endless tween has no end to jump to";
  // Asking for completion has nothing to complete on an endless tween, but the kill itself must
  // still take effect.
  spin.Kill(true);
  EXPECT_FALSE(spin.IsActive());
}

// ============================================================ callbacks and control

TEST_F(TweenTest, CallbacksRunInOrderAndKillReportsOnce) {
  float v = 0.0f;
  int updates = 0;
  DOTween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.1f)
      .SetLoops(2)
      .OnStart(Marker("start"))
      .OnUpdate([&] { ++updates; })
      .OnStepComplete(Marker("step"))
      .OnComplete(Marker("complete"))
      .OnKill(Marker("kill"));
  // Each loop takes 6 frames, so the loops end on frames 6 and 12. On the last frame the order is
  // step, complete, kill. The 8 frames after that prove that nothing is reported twice, and
  // OnUpdate stops at 12 calls.
  Step(20);
  EXPECT_EQ(events, (std::vector<std::string>{"start@1", "step@6", "step@12", "complete@12", "kill@12"}));
  EXPECT_EQ(updates, 12) << "OnUpdate runs every frame the tween moves";
}

TEST_F(TweenTest, KillCompletesOnlyWhenAsked) {
  Transform* a = MakeTransform("A");
  Transform* b = MakeTransform("B");
  Tweener ta = DOMoveX(a, 5.0f, 1.0f).OnComplete(Marker("a complete")).OnKill(Marker("a kill"));
  Tweener tb = DOMoveX(b, 5.0f, 1.0f).OnComplete(Marker("b complete")).OnKill(Marker("b kill"));
  Step(10);
  ta.Kill();
  tb.Kill(true);
  // The entries carry frame 10 because Kill reports during the call and does not wait for the next
  // update. With the argument true, OnComplete comes before OnKill; without it, OnComplete is left
  // out.
  EXPECT_EQ(events, (std::vector<std::string>{"a kill@10", "b complete@10", "b kill@10"}));
  EXPECT_LT(a->position().x, 5.0f) << "a plain kill leaves the value where it was";
  EXPECT_EQ(b->position().x, 5.0f) << "kill with complete jumps to the end";
}

TEST_F(TweenTest, PauseRestartRewindAndGoto) {
  Transform* t = MakeTransform();
  // Without SetAutoKill(false) the handle would die at the end of the first run, and Rewind, Goto
  // and Restart below would have nothing to act on.
  Tweener move = DOLocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
  Step(30);
  move.Pause();
  Step(30);
  EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-4f) << "a paused tween holds";
  EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
  move.Play();
  // Time does not count while the tween is paused, so 30 frames before the pause and 30 after it
  // make up the full second.
  Step(30);
  EXPECT_EQ(t->localPosition().x, 1.0f);
  EXPECT_TRUE(move.IsComplete());
  move.Rewind();
  EXPECT_EQ(t->localPosition().x, 0.0f) << "rewind shows the start at once";
  EXPECT_FALSE(move.IsPlaying());
  // Goto takes seconds, not a fraction. It writes the value during the call, as the check follows
  // without a Step.
  move.Goto(0.25f);
  EXPECT_NEAR(t->localPosition().x, 0.25f, 1e-6f);
  EXPECT_NEAR(move.Elapsed(), 0.25f, 1e-6f);
  move.Restart();
  Step(60);
  EXPECT_EQ(t->localPosition().x, 1.0f) << "restart plays the whole tween again";
}

TEST_F(TweenTest, CallbackMayKillItsTweenAndStartAnotherInTheSameSlot) {
  float a = 0.0f, b = 0.0f;
  // Both handles exist before the lambda is made, because it captures them by reference and is run
  // later by the engine.
  Tweener first;
  Tweener second;
  first = DOTween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).OnUpdate([&] {
    // OutQuad gives 0.19 on frame 6 and about 0.22 on frame 7, so the switch happens on frame 7.
    // Killing the tween must not destroy the callback while it runs, since the next line still
    // uses its captures.
    if (a > 0.2f && !second.IsActive()) {
      first.Kill();  // frees the slot while this very callback runs
      second = DOTween::To([&] { return b; }, [&](float v) { b = v; }, 2.0f, 0.5f);
    }
  });
  Step(120);
  EXPECT_FALSE(first.IsActive());
  EXPECT_LT(a, 1.0f) << "the first tween stopped where it was killed";
  EXPECT_EQ(b, 2.0f) << "the tween made inside the callback runs on its own";
}

TEST_F(TweenTest, DeadHandlesAreHarmless) {
  Tweener none;
  EXPECT_FALSE(none.IsActive());
  // The setters hand back a usable handle even when there is no tween behind it, so a whole chain
  // can be written without testing each link.
  none.SetEase(Ease::InBack).SetDelay(1.0f).SetLoops(3).OnComplete([] {}).Play().Pause().Restart().Complete();
  none.ChangeEndValue(2.0f);
  none.Kill(true);
  EXPECT_EQ(none.Elapsed(), 0.0f);
  EXPECT_EQ(none.Duration(), 0.0f);

  float v = 0.0f;
  Tweener done = DOTween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.1f);
  // The tween ends on frame 6, so by now it has been killed and its slot can be given to the next
  // one.
  Step(10);
  EXPECT_FALSE(done.IsActive());
  Tweener reused = DOTween::To([&] { return v; }, [&](float x) { v = x; }, 5.0f, 1.0f);
  done.Kill();  // an old handle must not reach the tween that took its slot
  // If the old handle reached the new tween, v would end at -3, or stay where it is if the Kill
  // above had got through. It must end at 5.
  done.ChangeEndValue(-3.0f);
  EXPECT_TRUE(reused.IsActive());
  Step(60);
  EXPECT_EQ(v, 5.0f);
}

TEST_F(TweenTest, HandlesDoNotSurviveAWorldReset) {
  float v = 0.0f;
  Tweener old = DOTween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  World::Reset();
  // The new tween is the first of its world, as the old one was of its own. A handle that compared
  // nothing but its place in the system could take one for the other, and old.Kill() would end the
  // wrong tween.
  float w = 0.0f;
  Tweener fresh = DOTween::To([&] { return w; }, [&](float x) { w = x; }, 1.0f, 1.0f);
  old.Kill();
  EXPECT_FALSE(old.IsActive());
  EXPECT_TRUE(fresh.IsActive()) << "serials are never reused, not even by a new world";
}

// ============================================================ lifetime

class Fader : public MonoBehaviour {
 public:
  float alpha = 1.0f;
};

TEST_F(TweenTest, TweenDiesWithItsTargetWithoutOnComplete) {
  GameObject* go = GameObject::Create("Doomed");
  auto* fader = go->AddComponent<Fader>();
  // Two ways of tying a tween to a target are covered: fade names its component as the first
  // argument of To, while move gets its target from the transform it is given.
  bool completed = false, killed = false;
  // The setter captures the raw pointer: the engine must never call it once the target is gone.
  Tweener fade = DOTween::To(fader, [fader] { return fader->alpha; }, [fader](float a) { fader->alpha = a; }, 0.0f, 1.0f)
                     .OnComplete([&] { completed = true; })
                     .OnKill([&] { killed = true; });
  Tweener move = DOMove(go->transform(), Vector3(1.0f, 1.0f, 1.0f), 1.0f).OnComplete([&] { completed = true; });
  Step(10);
  EXPECT_TRUE(DOTween::IsTweening(fader));
  Object::Destroy(go);
  Step(1);  // destroyed at the end of this frame
  // The handle already reads as dead here, while OnKill is checked only after more frames. Code
  // that needs to know whether a tween still lives should therefore ask the handle and not wait
  // for the callback.
  EXPECT_FALSE(fade.IsActive()) << "a tween whose target is gone reads as dead at once";
  Step(60);
  EXPECT_FALSE(completed) << "a tween killed with its target never completes";
  EXPECT_TRUE(killed) << "OnKill still reports the end";
  EXPECT_FALSE(move.IsActive()) << "the move died with its transform";
  EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, OperationsByTargetAndId) {
  Transform* a = MakeTransform("A");
  Transform* b = MakeTransform("B");
  DOMoveX(a, 1.0f, 1.0f);
  // This is the second tween on a, so operations by target must act on both and return 2.
  DOScale(a, 2.0f, 1.0f);
  DOMoveX(b, 1.0f, 1.0f).SetId("hero");
  float v = 0.0f;
  DOTween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetId(7);
  Step(1);
  EXPECT_EQ(DOTween::TotalPlayingTweens(), 4);
  EXPECT_TRUE(DOTween::IsTweening(a));
  EXPECT_EQ(DOTween::Pause(a), 2);
  EXPECT_TRUE(DOTween::IsTweening(a)) << "paused tweens still count";
  EXPECT_FALSE(DOTween::IsTweening(a, true));
  // Complete works on paused tweens too. Since auto-kill is on, finishing them also removes them,
  // and a is no longer being tweened afterwards.
  EXPECT_EQ(DOTween::Complete(a), 2);
  EXPECT_EQ(a->localScale(), Vector3(2.0f, 2.0f, 2.0f));
  EXPECT_FALSE(DOTween::IsTweening(a));
  EXPECT_EQ(DOTween::Kill("hero"), 1);
  EXPECT_EQ(DOTween::Kill(7, true), 1);
  EXPECT_EQ(v, 1.0f);
  // b's one tween carried the id "hero" and was killed through it, so looking it up by target
  // finds nothing more. An id adds a second way to reach a tween and does not replace its target.
  EXPECT_EQ(DOKill(b), 0);
  EXPECT_EQ(DOTween::Kill(static_cast<Object*>(nullptr)), 0);
  EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

// ============================================================ re-targeting

TEST_F(TweenTest, CounterWithAutoKillOffIsReTargetedAndPlayedAgain) {
  int shown = 0;
  Tweener counter = DOTween::To([&] { return shown; }, [&](int v) { shown = v; }, 40, 1.0f)
                        .SetEase(Ease::Linear)
                        .SetAutoKill(false);
  // The counter reaches its end and stops, but it stays in the system with its getter and setter,
  // ready for new values.
  Step(60);
  EXPECT_EQ(shown, 40);
  EXPECT_TRUE(counter.IsActive()) << "kept alive to be reused";
  EXPECT_FALSE(counter.IsPlaying());

  // Changing the values does not start a finished tween again, so Play has to follow. Halfway
  // between 40 and 90 is 65.
  counter.ChangeValues(shown, 90).Play();
  EXPECT_EQ(shown, 40) << "re-targeting rewinds to the new start at once";
  Step(30);
  EXPECT_EQ(shown, 65);
  Step(30);
  EXPECT_EQ(shown, 90);

  shown = 100;  // the game changed the value meanwhile
  // The second argument makes the tween read its start anew through the getter, which gives 100,
  // so halfway down to 0 is 50. Without it the run would begin at the old start of 40.
  counter.ChangeEndValue(0, true).Play();
  Step(30);
  EXPECT_EQ(shown, 50) << "snapStartValue starts from the current value";
  // This happens in the middle of the run. The second argument is a float here and means a
  // duration: from 100 to 20 in 0.5 s, which the next 30 frames complete. No Play is needed
  // because the tween was still playing.
  counter.ChangeEndValue(20, 0.5f);
  Step(30);
  EXPECT_EQ(shown, 20) << "the old start stays and the new duration applies";

  counter.ChangeEndValue(Vector3::one());
  EXPECT_TRUE(log.Contains(LogType::Warning, "TWEEN: ChangeStartValue/ChangeEndValue got a value of another type"));
}

TEST_F(TweenTest, ReTargetingAFinishedAutoKilledTweenDoesNothing) {
  float v = 0.0f;
  Tweener t = DOTween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.1f);
  Step(10);
  // With auto-kill on, the tween was gone after frame 6. The handle is dead, so the call changes
  // nothing and Play cannot bring the tween back.
  t.ChangeEndValue(5.0f).Play();
  Step(10);
  EXPECT_EQ(v, 1.0f);
}

// ============================================================ time

TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
  Time::SetTimeScale(0.0f);
  float scaled = 0.0f, unscaled = 0.0f;
  bool realTimeCall = false, gameTimeCall = false;
  DOTween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
  // SetUpdate(true) takes the tween off game time. It finishes its 0.5 s within these 30 frames
  // although the scale is 0.
  DOTween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f).SetUpdate(true);
  DOVirtual::DelayedCall(0.25f, [&] { realTimeCall = true; });
  // The last argument, false, ties this delayed call to game time, unlike the one above.
  DOVirtual::DelayedCall(0.25f, [&] { gameTimeCall = true; }, false);
  Step(30);
  EXPECT_EQ(scaled, 0.0f) << "game time is stopped";
  EXPECT_EQ(unscaled, 1.0f) << "a paused screen still animates";
  EXPECT_TRUE(realTimeCall) << "delayed calls ignore the time scale by default";
  EXPECT_FALSE(gameTimeCall);
  Time::SetTimeScale(2.0f);
  // At scale 2, 15 frames of 1/60 s add up to 0.5 s of game time, exactly the length of the scaled
  // tween. It also shows that the frames at scale 0 left no time behind in it.
  Step(15);
  EXPECT_EQ(scaled, 1.0f) << "twice as fast once time runs again";
  EXPECT_TRUE(gameTimeCall);
}

// ============================================================ rotations

struct TurnCase {
  float from, to;   // Euler z, degrees
  float halfway;    // expected z halfway, degrees (mod 360)
};

TEST_F(TweenTest, RotationTakesTheShortestWayByDefault) {
  // The last case works out as follows: -2025 + 6 * 360 = 135, so the target looks like 135
  // degrees, the turn is +135 and halfway is 67.5.
  const TurnCase cases[] = {
      {350.0f, 10.0f, 0.0f},     // +20 through 0, not -340
      {10.0f, 350.0f, 0.0f},     // -20
      {0.0f, 270.0f, 315.0f},    // -90
      {0.0f, -2025.0f, 67.5f},   // a wheel target many turns away still turns at most half a turn
  };
  for (const TurnCase& c : cases) {
    World::Reset();
    Transform* t = MakeTransform();
    t->SetEulerAngles(Vector3(0.0f, 0.0f, c.from));
    DORotate(t, Vector3(0.0f, 0.0f, c.to), 1.0f).SetEase(Ease::Linear);
    Step(30);
    // The angle between the two rotations is compared and not the Euler numbers, since 0 and 360
    // or -90 and 270 describe the same pose.
    EXPECT_LT(Quaternion::Angle(t->rotation(), Quaternion::Euler(0.0f, 0.0f, c.halfway)), 0.05f)
        << c.from << " -> " << c.to;
    Step(30);
    EXPECT_LT(Quaternion::Angle(t->rotation(), Quaternion::Euler(0.0f, 0.0f, c.to)), 0.01f) << c.from << " -> " << c.to;
  }
}

TEST_F(TweenTest, RotationModesBeyond360AxisAddAndQuaternion) {
  Transform* spin = MakeTransform("Spin");
  // In this mode the turns are kept as given. The default mode would see 720 as the pose it
  // already has and not turn at all.
  DORotate(spin, Vector3(0.0f, 720.0f, 0.0f), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Transform* add = MakeTransform("Add");
  add->SetEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
  DOLocalRotate(add, Vector3(0.0f, 0.0f, 90.0f), 1.0f, RotateMode::LocalAxisAdd);
  Transform* quat = MakeTransform("Quat");
  const Quaternion goal = Quaternion::Euler(30.0f, 60.0f, 90.0f);
  DORotateQuaternion(quat, goal, 1.0f);
  // The check at a quarter of the time matters because two full turns end at the identity, which
  // is also where the object began. The end check alone would pass for a tween that never moved.
  Step(15);
  EXPECT_LT(Quaternion::Angle(spin->rotation(), Quaternion::Euler(0.0f, 180.0f, 0.0f)), 0.05f)
      << "a quarter of two turns is half a turn";
  Step(45);
  EXPECT_LT(Quaternion::Angle(spin->rotation(), Quaternion::identity()), 0.05f);
  // The added turn stands on the right of the product, which applies it in the object's own axes.
  // With the factors swapped it would turn about the world's z axis and give another pose.
  EXPECT_LT(Quaternion::Angle(add->rotation(), Quaternion::Euler(90.0f, 0.0f, 0.0f) * Quaternion::Euler(0.0f, 0.0f, 90.0f)),
            0.05f)
      << "local axis add turns about the object's own forward";
  EXPECT_LT(Quaternion::Angle(quat->rotation(), goal), 0.01f);
}

// ============================================================ punches, paths, values

TEST_F(TweenTest, PunchSwingsBackAndForthAndSettlesExactlyWhereItBegan) {
  Transform* t = MakeTransform("T", Vector3(0.0f, 2.0f, 0.0f));
  DOPunchPosition(t, Vector3(0.0f, 1.0f, 0.0f), 1.0f, 10, 1.0f);
  float highest = 2.0f, lowest = 2.0f;
  // The swing is sampled on each frame, because its peaks lie somewhere between the start and the
  // end and no single step would be sure to hit them.
  for (int i = 0; i < 60; ++i) {
    Step(1);
    highest = std::max(highest, t->localPosition().y);
    lowest = std::min(lowest, t->localPosition().y);
  }
  EXPECT_GT(highest, 2.5f) << "it swings out towards the punch";
  EXPECT_LE(highest, 3.0f + 1e-5f) << "never further than the punch";
  EXPECT_LT(lowest, 1.9f) << "elasticity 1 swings back past the start";
  EXPECT_EQ(t->localPosition(), Vector3(0.0f, 2.0f, 0.0f));
  // This compares the plain float, so a remainder from the damped swing, however small, fails the
  // test.
  EXPECT_EQ(t->localPosition().y, 2.0f);

  // The countdown label's punch: out by 0.2 and straight back within 0.2 s.
  t->SetLocalScale(Vector3::one());
  DOPunchScale(t, Vector3(0.2f, 0.2f, 0.2f), 0.2f, 5, 1.0f);
  // 6 frames are half of the 0.2 s and 12 are the whole, so the label is seen once well out and
  // once back at exactly 1.
  Step(6);
  EXPECT_GT(t->localScale().x, 1.1f);
  Step(6);
  EXPECT_EQ(t->localScale().x, 1.0f);
}

TEST_F(TweenTest, PathRunsThroughTheWaypointsAtConstantSpeedAndLoops) {
  Transform* hand = MakeTransform();
  // The object's own position at the origin is the first point of the path and is not listed here.
  // The route is two legs of length 1, covered in 2 s, so it moves one unit per second.
  const std::vector<Vector3> points = {Vector3(1.0f, 0.0f, 0.0f), Vector3(1.0f, 1.0f, 0.0f)};
  DOLocalPath(hand, points, 2.0f, PathType::Linear).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
  Step(60);
  EXPECT_LT(Vector3::Distance(hand->localPosition(), Vector3(1.0f, 0.0f, 0.0f)), 1e-3f) << "halfway is the corner";
  Step(30);
  EXPECT_LT(Vector3::Distance(hand->localPosition(), Vector3(1.0f, 0.5f, 0.0f)), 1e-3f);
  // In total 150 frames or 2.5 s have passed, which is 0.5 s into the second loop: half a unit
  // along the first leg. A loop that took its start from where the first one ended would not be
  // there.
  Step(60);
  EXPECT_LT(Vector3::Distance(hand->localPosition(), Vector3(0.5f, 0.0f, 0.0f)), 1e-3f)
      << "the next loop starts again from the first start";
  // With no waypoint the call returns a dead handle and logs an error, so a chain written on it
  // does nothing.
  EXPECT_FALSE(DOLocalPath(hand, std::vector<Vector3>{}, 1.0f).IsActive());
  EXPECT_TRUE(log.Contains(LogType::Error, "TWEEN: DOLocalPath needs at least one waypoint"));
}

TEST_F(TweenTest, ValueTweensOfColoursVectorsAndAlpha) {
  Color tint = Color::white();
  Vector2 anchored(0.0f, 135.0f);
  Color label(1.0f, 0.0f, 0.0f, 0.0f);
  DOTween::To([&] { return tint; }, [&](Color c) { tint = c; }, Color::black(), 1.0f).SetEase(Ease::Linear);
  DOTween::To([&] { return anchored; }, [&](Vector2 p) { anchored = p; }, Vector2(0.0f, -50.0f), 1.0f)
      .SetEase(Ease::Linear);
  DOTween::ToAlpha([&] { return label; }, [&](Color c) { label = c; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  Step(30);
  EXPECT_NEAR(tint.r, 0.5f, 1e-4f);
  // White and black both have alpha 1, so the fourth channel must stay still while the others
  // fade.
  EXPECT_EQ(tint.a, 1.0f);
  // Halfway from 135 to -50 is (135 - 50) / 2 = 42.5.
  EXPECT_NEAR(anchored.y, 42.5f, 1e-3f);
  // The alpha tween must take the current colour on each write and replace just its alpha. If it
  // kept the colour from its start, green would fall back to 0.
  label.g = 1.0f;  // another writer changes the colour; the alpha tween keeps it
  Step(30);
  EXPECT_EQ(tint, Color::black());
  EXPECT_EQ(anchored, Vector2(0.0f, -50.0f));
  EXPECT_EQ(label, Color(1.0f, 1.0f, 0.0f, 1.0f));
}

TEST_F(TweenTest, RelativeMovesAndValues) {
  Transform* t = MakeTransform("T", Vector3(1.0f, 2.0f, 3.0f));
  // A relative tween adds the given value to the start: (1, 2, 3) + (1, 0, -1) = (2, 2, 2), and 10
  // + 5 = 15 for the score.
  DOMove(t, Vector3(1.0f, 0.0f, -1.0f), 0.5f).SetRelative();
  int score = 10;
  DOTween::To([&] { return score; }, [&](int v) { score = v; }, 5, 0.5f).SetRelative();
  Step(30);
  EXPECT_EQ(t->position(), Vector3(2.0f, 2.0f, 2.0f));
  EXPECT_EQ(score, 15);
}

TEST_F(TweenTest, BadInputIsLoggedAndAnsweredSafely) {
  EXPECT_FALSE(DOMove(nullptr, Vector3::one(), 1.0f).IsActive());
  EXPECT_TRUE(log.Contains(LogType::Error, "TWEEN: DOMove was given a null transform"));
  float v = 0.0f;
  // NaN makes ordinary comparisons such as d < 0 false, so a plain range test would let it through
  // and the tween would never reach its end. It is replaced by 0, and the negative delay is
  // refused as well.
  DOTween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, std::nanf("")).SetDelay(-1.0f);
  EXPECT_TRUE(log.Contains(LogType::Warning, "TWEEN: a duration of nan s is not valid; 0 is used"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "TWEEN: a delay of -1.000000 s is not valid"));
  Step(1);
  EXPECT_EQ(v, 1.0f) << "a zero-length tween ends on its first update";
  // A throwing setter is logged and kills its tween; the frame goes on.
  Tweener bad = DOTween::To([] { return 0.0f; }, [](float) { throw std::runtime_error("boom"); }, 1.0f, 1.0f);
  // The setter throws on its first call. The exception must not leave the update, or the rest of
  // the frame would be lost with it.
  Step(1);
  EXPECT_FALSE(bad.IsActive());
  EXPECT_TRUE(log.Contains(LogType::Error, "TWEEN: a tween's setter or ease threw: boom"));
}

TEST_F(TweenTest, LateSettingsAreRefusedWithAWarning) {
  float v = 0.0f;
  Tweener t = DOTween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  // One frame is enough to count as started. From here on the loop count and the delay are fixed,
  // as changing them would shift an end that is already being timed.
  Step(1);
  t.SetLoops(5).SetDelay(2.0f);
  EXPECT_EQ(t.Loops(), 1);
  EXPECT_EQ(t.Delay(), 0.0f);
  EXPECT_TRUE(log.Contains(LogType::Warning, "TWEEN: SetLoops is ignored once a tween has started"));
  // 1 + 59 frames are the original 1 s. Had the delay of 2 s been accepted, the value would not
  // have reached 1 by now.
  Step(59);
  EXPECT_EQ(v, 1.0f);
}

}  // namespace
}  // namespace eng::test
