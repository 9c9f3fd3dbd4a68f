/*
 * Checks the visible side of pouring: drawn streams, timed squirts and the colour fade of a
 * liquid. A stream draws a line down to what it hits and raises a tagged column there, while a
 * detector starts and ends such streams from the direction of a bottle's mouth. A stretch between
 * two points sets off a timed particle effect, which has to be armed again before it can repeat.
 * Results are read from line points, transforms, particle state and material colours after a set
 * number of steps, so the step counts are part of each check.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "game/level_components/pouring/EffectInTime.h"
#include "game/level_components/pouring/LiquidShaderColorLerp.h"
#include "game/level_components/pouring/MilkStream.h"
#include "game/level_components/pouring/PourEffectDetector.h"
#include "game/level_components/pouring/PourEffectStream.h"
#include "tests/game/level_components/pouring/PouringFixture.h"

namespace stretchy::test {
namespace {

class StreamsAndEffectsTest : public PouringFixture {
 protected:
  // An inactive stream template: a line renderer and the stream.
  static eng::GameObject* StreamTemplate() {
    // Kept inactive, so the template itself draws nothing; the detector is given it as the prefab
    // for its streams.
    eng::GameObject* go = eng::GameObject::Create("StreamTemplate");
    go->SetActive(false);
    go->AddComponent<eng::LineRenderer>();
    go->AddComponent<PourEffectStream>();
    return go;
  }
  // A column standing on y = 0, 0.2 wide and 1 tall, tagged to grow.
  static eng::GameObject* Column() {
    eng::GameObject* go = eng::GameObject::Create("Column");
    go->SetTag("Projectile");
    go->transform()->SetPosition({0, 0.5f, 0});
    go->transform()->SetLocalScale({0.2f, 1, 0.2f});
    go->AddComponent<eng::BoxCollider>();
    return go;
  }
  // Builds a live stream without a detector and calls Begin() at once, so its target is known
  // before the first step.
  static PourEffectStream* StreamAt(eng::Vector3 at) {
    eng::GameObject* go = eng::GameObject::Create("Stream");
    go->transform()->SetPosition(at);
    go->AddComponent<eng::LineRenderer>();
    auto* s = go->AddComponent<PourEffectStream>();
    s->Begin();
    return s;
  }
  static eng::LineRenderer* Line(PourEffectStream* s) { return s->GetComponent<eng::LineRenderer>(); }
  EffectInTime* Effect(float duration) {
    eng::GameObject* go = eng::GameObject::Create("Squirt");
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    // Stopped at once, so that later playing comes from StartEffect().
    ps->Stop();
    auto* e = go->AddComponent<EffectInTime>();
    e->ps = ps;
    e->duration = duration;
    return e;
  }
};

TEST_F(StreamsAndEffectsTest, AStreamThatHitsNothingIsDrawnItsLengthStraightDown) {
  PourEffectStream* s = StreamAt({1, 5, 0});
  Step(2);
  EXPECT_LT(eng::Vector3::Distance(Line(s)->GetPosition(0), {1, 5, 0}), 1e-4f);
  // With nothing below, the line ends 2 units under its start, so y goes from 5 to 3.
  EXPECT_LT(eng::Vector3::Distance(Line(s)->GetPosition(1), {1, 3, 0}), 1e-4f);
}

TEST_F(StreamsAndEffectsTest, PouringOnAColumnFor100FramesRaisesItByItsWidthWithItsBottomFixed) {
  eng::GameObject* col = Column();
  Step();
  // The column's top is at y = 1, half a unit below the stream and within its reach of 2.
  PourEffectStream* s = StreamAt({0, 1.5f, 0});
  EXPECT_LT(eng::Vector3::Distance(s->TargetPosition(), {0, 1, 0}), 1e-3f) << "lands on the column's top";
  Step(99);  // the Begin call's frame plus 99 more
  eng::Transform* t = col->transform();
  // 100 frames add the column's width of 0.2, or 0.002 a frame. The centre has to rise by half of
  // that for the bottom to stay at 0.
  EXPECT_NEAR(t->localScale().y, 1.2f, 1e-3f);
  EXPECT_NEAR(t->position().y - t->localScale().y * 0.5f, 0.0f, 1e-3f) << "bottom stays on the floor";
}

TEST_F(StreamsAndEffectsTest, TheDetectorStartsAStreamWhenTheMouthPointsDownAndItGoesTheFrameAfterEnd) {
  eng::GameObject* bottle = eng::GameObject::Create("Bottle");
  bottle->transform()->SetPosition({0, 3, 0});
  auto* det = bottle->AddComponent<PourEffectDetector>();
  det->streamPrefab = StreamTemplate();
  det->origin = bottle->transform();
  bottle->transform()->SetEulerAngles({-90, 0, 0});  // mouth straight up: 57.3
  Step();
  EXPECT_FALSE(det->IsPouring());
  bottle->transform()->SetEulerAngles({-60, 0, 0});  // forward tips up: 0.87 * 57.3 = 49.6
  Step();
  EXPECT_FALSE(det->IsPouring());
  bottle->transform()->SetEulerAngles({-45, 0, 0});  // 0.71 * 57.3 = 40.5, below 45
  Step();
  ASSERT_TRUE(det->IsPouring());
  PourEffectStream* s = det->CurrentStream();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->transform()->parent(), bottle->transform());
  Step(2);
  // The stream hangs under a tilted bottle, yet its line runs straight down in world space: from y
  // = 3 by 2 units to y = 1.
  EXPECT_LT(eng::Vector3::Distance(Line(s)->GetPosition(1), {0, 1, 0}), 1e-3f);
  // The detector lets go of the stream as soon as the pour ends, but the object lives on for a
  // moment. The Ref follows it until it is destroyed.
  eng::Ref<PourEffectStream> ref = s;
  // Back to 49.6, above the limit of 45, so the pour ends.
  bottle->transform()->SetEulerAngles({-60, 0, 0});
  Step();
  EXPECT_FALSE(det->IsPouring());
  EXPECT_EQ(det->CurrentStream(), nullptr);
  Step(2);
  EXPECT_FALSE(ref) << "the stream object is gone";
}

TEST_F(StreamsAndEffectsTest, StretchingToOneAndAHalfSquirtsOnceUntilTheEndsComeBack) {
  eng::GameObject* a = eng::GameObject::Create("Udder");
  eng::GameObject* b = eng::GameObject::Create("Teat");
  // The ends start 1 apart, so a stretch of 1.5 times the rest length and a distance of 1.5 are
  // the same number here.
  b->transform()->SetPosition({0, -1, 0});
  EffectInTime* squirt = Effect(0.5f);
  auto* milk = a->AddComponent<MilkStream>();
  milk->transfA = a->transform();
  milk->transfB = b->transform();
  milk->milkStream = squirt;
  Step();
  auto* ps = squirt->ps.Get();
  b->transform()->SetPosition({0, -1.4f, 0});
  Step(3);
  EXPECT_FALSE(ps->isPlaying()) << "1.4 is short of 1.5";
  b->transform()->SetPosition({0, -1.5f, 0});
  Step(3);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(milk->MilkAvailable());
  // With the three steps before, this makes 43 steps, past the 30 that a duration of 0.5 s takes.
  Step(40);
  EXPECT_FALSE(ps->isEmitting()) << "stopped after its duration";
  // Coming back to 1.2 is less than the full way to the rest distance of 1, so the next stretch
  // finds the squirt still spent.
  b->transform()->SetPosition({0, -1.2f, 0});
  Step(3);
  b->transform()->SetPosition({0, -1.6f, 0});
  Step(3);
  EXPECT_FALSE(ps->isEmitting()) << "not back to rest: no second squirt";
  // The ends are still 1.6 apart, so re-arming alone sets off the next squirt, with no return to
  // rest needed.
  milk->ReloadMilk();
  Step(3);
  EXPECT_TRUE(ps->isEmitting()) << "re-armed at once by ReloadMilk";
}

TEST_F(StreamsAndEffectsTest, AnEffectPlaysWithItsSoundAndAnEarlierStopCutsALaterStartShort) {
  MakeManagers();
  Sustain(&SoundData::AudioPourLiquid);
  sound->EnableCollisionSound();
  EffectInTime* e = Effect(1.0f);
  e->soundName = IngameCollisionSound::AudioPourLiquid;
  Step();
  // Passing a point picks the overload that plays the particles without sound.
  e->StartEffect(eng::Vector3{});
  EXPECT_FALSE(sound->FxContinuousCollide()->isPlaying()) << "the point form has no sound";
  StepSeconds(0.5f);
  e->StartEffect();
  EXPECT_TRUE(sound->FxContinuousCollide()->isPlaying());
  // This is 1.1 s after the first start and 0.6 s after the second. The second alone would have
  // run to 1.5 s, but the stop planned by the first is not cancelled.
  StepSeconds(0.6f);
  EXPECT_FALSE(e->ps->isEmitting()) << "the first start's stop came at 1 s";
}

TEST_F(StreamsAndEffectsTest, TheColourFadeBlendsTheTintAndFiresItsEventFromTheFourthQuarterOn) {
  eng::MeshRenderer* r = LiquidRenderer();
  auto* lerp = r->gameObject()->AddComponent<LiquidShaderColorLerp>();
  lerp->rd = r;
  lerp->colorBegin = {1, 1, 1, 1};
  lerp->colorEnd = {1, 0.5f, 0, 1};
  lerp->lerpAmount = 0.25f;
  int fired = 0;
  lerp->endLerpEvent.AddListener([&] { ++fired; });
  Step();
  EXPECT_EQ(r->material()->GetColor("_TopColor"), eng::Color::white());
  lerp->DoLerp();
  lerp->DoLerp();
  // Two calls of 0.25 put the blend at one half, and green halfway from 1 to 0.5 is 0.75.
  EXPECT_NEAR(r->material()->GetColor("_Tint").g, 0.75f, 1e-5f);
  lerp->DoLerp();
  EXPECT_EQ(fired, 0);
  // The fourth call brings the blend to 1, the end of the fade, and so is the first to fire the
  // event.
  lerp->DoLerp();
  EXPECT_EQ(fired, 1);
  lerp->DoLerp();
  EXPECT_EQ(fired, 2) << "every call after the end";
  // The fifth call would take the blend to 1.25; blue at 0 shows that the colour does not run past
  // colorEnd.
  EXPECT_NEAR(r->material()->GetColor("_Tint").b, 0.0f, 1e-5f) << "the blend stays at the end colour";
}

}  // namespace
}  // namespace stretchy::test
