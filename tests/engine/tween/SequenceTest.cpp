/*
 * Tests how a sequence turns appended, joined and inserted tweens into places on one timeline, and
 * who owns those tweens afterwards. Most tests build a sequence by chaining, advance 1/60 s frames
 * with Step and compare either transform values or the "name@frame" entries that Marker leaves in
 * events. Building has to happen before the first Step, because a sequence that has begun to play
 * takes nothing more. The later tests cover the ways a timeline is disturbed: kills from outside,
 * kills from its own callbacks, and a target that dies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/TweenTestKit.h"

namespace eng::test {
namespace {

class SequenceTest : public TweenTest {};

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksPlayInTimelineOrder) {
  Transform* a = MakeTransform("A");
  Transform* b = MakeTransform("B");
  Transform* c = MakeTransform("C");
  Transform* d = MakeTransform("D");
  Sequence s = DOTween::Sequence();
  // The places are a 0 to 0.5 s, b 0 to 0.25 s beside it, the callback at 0.5 s, c 0.5 to 1 s and
  // d 0.25 to 0.75 s. Insert and InsertCallback use absolute times and do not move the point where
  // the next Append goes. As d ends before c, the length stays 1 s.
  s.Append(DOLocalMoveX(a, 1.0f, 0.5f).OnStart(Marker("a start")).OnComplete(Marker("a done")))
      .Join(DOLocalMoveY(b, 1.0f, 0.25f).OnComplete(Marker("b done")))
      .AppendCallback(Marker("callback"))
      .Append(DOLocalMoveX(c, 1.0f, 0.5f).OnStart(Marker("c start")).OnComplete(Marker("c done")))
      .Insert(0.25f, DOLocalMoveZ(d, 1.0f, 0.5f).OnStart(Marker("d start")).OnComplete(Marker("d done")))
      .InsertCallback(0.1f, Marker("early"))
      .OnStart(Marker("seq start"))
      .OnComplete(Marker("seq done"));
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  Step(80);
  // A frame number is the timeline time times 60, so 0.1 s gives 6 and 0.25 s gives 15. Where
  // entries share frame 30, their order matters: the ending tween reports first, then the
  // callback, then the tween that starts there.
  EXPECT_EQ(events, (std::vector<std::string>{"seq start@1", "a start@1", "early@6", "b done@15", "d start@15",
                                              "a done@30", "callback@30", "c start@30", "d done@45", "c done@60",
                                              "seq done@60"}));
  EXPECT_EQ(c->localPosition().x, 1.0f);
  EXPECT_EQ(d->localPosition().z, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedTweenReadsItsStartWhenTheSequenceReachesIt) {
  Transform* t = MakeTransform();
  DOTween::Sequence()
      .Append(DOLocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .Append(DOLocalMoveX(t, 3.0f, 0.5f).SetEase(Ease::Linear));
  Step(30);
  EXPECT_EQ(t->localPosition().x, 1.0f);
  Step(29);
  EXPECT_EQ(t->localPosition().x, 1.0f) << "the interval holds";
  // 30 + 29 + 16 frames are 1.25 s, and the second move began at 1 s, so it is halfway: 1 + (3 -
  // 1) / 2 = 2. Had its start been read when the sequence was built, it would have been 0 and the
  // value here 1.5.
  Step(16);
  EXPECT_NEAR(t->localPosition().x, 2.0f, 1e-4f) << "halfway from 1 (where the first move ended) to 3";
  Step(15);
  EXPECT_EQ(t->localPosition().x, 3.0f);
}

TEST_F(SequenceTest, DelaysPrependAndNestedDelayBecomeTimelinePlaces) {
  Transform* t = MakeTransform();
  Sequence s = DOTween::Sequence()
                   .Append(DOLocalMoveY(t, -50.0f, 1.0f))
                   .Append(DOLocalMoveY(t, 135.0f, 1.0f).SetDelay(1.0f))  // the top bar's key panel
                   .PrependInterval(0.5f)
                   .SetDelay(0.5f);
  // The length is 0.5 s of prepended gap, 1 s for the first move, 1 s of nested delay and 1 s for
  // the second move. The sequence's own delay is not part of it, so the end comes 4 s after
  // creation.
  EXPECT_FLOAT_EQ(s.Duration(), 3.5f);
  Step(90);
  EXPECT_NEAR(t->localPosition().y, -50.0f * 0.75f, 1e-3f) << "0.5 s sequence delay + 0.5 s prepended gap, then halfway";
  // This reaches 2.5 s, which is 2 s on the timeline. The first move ended at 1.5 s and the second
  // begins at 2.5 s, so the value must rest between them.
  Step(60);
  EXPECT_EQ(t->localPosition().y, -50.0f) << "the nested delay holds before the second move";
  Step(120);
  EXPECT_EQ(t->localPosition().y, 135.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksAndYoyoLoopsPlayBackwards) {
  Transform* r = MakeTransform("Restart");
  Transform* y = MakeTransform("Yoyo");
  int ends = 0, steps = 0;
  DOTween::Sequence()
      .Append(DOLocalMoveX(r, 1.0f, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++ends; })
      .SetLoops(3, LoopType::Restart)
      .OnStepComplete([&] { ++steps; });
  DOTween::Sequence().Append(DOLocalMoveX(y, 1.0f, 0.5f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
  // 0.75 s is one loop and a half. Both transforms stand at 0.5, one going up and one coming down,
  // so the end values below are what tell the two loop types apart.
  Step(45);
  EXPECT_NEAR(r->localPosition().x, 0.5f, 1e-4f) << "the second loop starts again from 0";
  EXPECT_NEAR(y->localPosition().x, 0.5f, 1e-4f) << "the yoyo is on its way back";
  Step(45);
  EXPECT_EQ(ends, 3) << "a callback at the end runs once per loop";
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(r->localPosition().x, 1.0f);
  EXPECT_EQ(y->localPosition().x, 0.0f);
}

TEST_F(SequenceTest, NestedTweensBelongToTheirSequence) {
  Transform* t = MakeTransform();
  // The endless loop count would give the sequence no finite length, so inside one it counts as a
  // single pass of 1 s.
  Tweener inner = DOLocalMoveX(t, 1.0f, 1.0f).SetLoops(-1).OnKill(Marker("inner kill"));
  Sequence s = DOTween::Sequence().Append(inner).OnKill(Marker("seq kill"));
  EXPECT_TRUE(inner.IsNested());
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f) << "an endless tween plays once inside a sequence";
  Step(10);
  EXPECT_EQ(DOTween::TotalPlayingTweens(), 1) << "only the sequence plays at the top level";
  inner.Kill();
  EXPECT_TRUE(log.Contains(LogType::Warning, "TWEEN: Kill on a tween inside a sequence is ignored"));
  EXPECT_TRUE(inner.IsActive());
  EXPECT_EQ(DOTween::Kill(t), 0) << "by-target operations see top-level tweens only";
  s.Kill();
  EXPECT_FALSE(inner.IsActive()) << "killing the sequence kills what it holds";
  // The sequence reports its end before the tween it holds, and both reports come from within the
  // Kill call on frame 10. The refused inner.Kill() above left no entry.
  EXPECT_EQ(events, (std::vector<std::string>{"seq kill@10", "inner kill@10"}));

  Tweener started = DOLocalMoveY(t, 1.0f, 1.0f);
  // One frame is enough to make this tween a started one, which Append then refuses.
  Step(1);
  Sequence late = DOTween::Sequence().AppendInterval(5.0f).OnComplete([] {}).Append(started);
  EXPECT_FALSE(started.IsNested()) << "a tween that already played cannot be taken into a sequence";
  // late now plays, so the Append that follows is refused with a warning instead of changing a
  // running timeline.
  Step(1);
  late.Append(DOLocalMoveZ(t, 1.0f, 1.0f));
  EXPECT_TRUE(log.Contains(LogType::Warning, "TWEEN: a sequence can only be built before it starts playing"));

  // Sequences cannot hold each other: a nested sequence takes nothing more.
  Sequence inside = DOTween::Sequence().AppendInterval(0.5f);
  Sequence outside = DOTween::Sequence().Append(inside);
  // Accepting this would make each sequence hold the other. Since inside already belongs to
  // outside, it is turned away, and outside keeps its 0.5 s.
  inside.Append(outside);
  EXPECT_TRUE(inside.IsNested());
  EXPECT_FALSE(outside.IsNested());
  EXPECT_FLOAT_EQ(outside.Duration(), 0.5f);
}

TEST_F(SequenceTest, SequenceGoesOnWhenANestedTweensTargetDies) {
  Transform* a = MakeTransform("A");
  Transform* b = MakeTransform("B");
  bool done = false;
  DOTween::Sequence()
      .Append(DOMoveX(a, 1.0f, 0.5f))
      .Append(DOMoveX(b, 1.0f, 0.5f))
      .OnComplete([&] { done = true; });
  Step(10);
  // a dies at frame 10, in the middle of its move. The timeline has to run on through the dead
  // tween's share, or b's move at 0.5 s and OnComplete would never come.
  Object::Destroy(a->gameObject());
  Step(60);
  EXPECT_TRUE(done);
  EXPECT_EQ(b->position().x, 1.0f);
}

TEST_F(SequenceTest, CallbackMayKillItsOwnSequence) {
  Transform* t = MakeTransform();
  // The handle is declared first because the callback captures it by reference and uses it at 0.25
  // s, long after the assignment.
  Sequence s;
  s = DOTween::Sequence()
          .Append(DOLocalMoveX(t, 1.0f, 0.25f))
          .AppendCallback([&] { s.Kill(); })
          .Append(DOLocalMoveX(t, 5.0f, 0.25f))
          .AppendCallback(Marker("never"));
  // A nested tween's callback that kills everything, its own sequence included.
  Sequence other = DOTween::Sequence()
                       .Append(DOLocalMoveY(t, 1.0f, 0.25f).OnComplete([] { DOTween::KillAll(); }))
                       .Append(DOLocalMoveY(t, 5.0f, 0.25f));
  // Both kills fall on frame 15, while the sequences are being advanced. The values stay at 1 only
  // if neither second move towards 5 gets started after its sequence has been killed from within.
  Step(60);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(other.IsActive());
  EXPECT_EQ(t->localPosition().x, 1.0f);
  EXPECT_EQ(t->localPosition().y, 1.0f);
  EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, EmptySequenceDiesAndDelayedCallRepeatsWithLoops) {
  Sequence empty = DOTween::Sequence();
  int ticks = 0;
  Tween repeat = DOVirtual::DelayedCall(0.5f, [&] { ++ticks; }).SetLoops(-1);
  Step(1);
  EXPECT_FALSE(empty.IsActive()) << "a sequence with nothing in it has nothing to do";
  // With the first frame this makes 120 frames or 2 s, so the 0.5 s call has fired at frames 30,
  // 60, 90 and 120.
  Step(119);
  EXPECT_EQ(ticks, 4);
  repeat.Kill();
  Step(60);
  EXPECT_EQ(ticks, 4);
}

}  // namespace
}  // namespace eng::test
