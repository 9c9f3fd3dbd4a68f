/*
 * Checks reactions that scale, move, wear down, count or reload when something touches them or
 * enters their trigger. Most tests wire a component, then bring in a tagged hand by launching it
 * at a wall or placing it inside a trigger box, and read transforms, the level's count and the
 * sounds afterwards. A contact counts again only after the two have parted, so the tests take the
 * body away and step the world between hits. Two tests also go through files: one loads a
 * projectile template from disk, the other builds its objects from level text and checks the error
 * for an unknown name.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/serialize/SceneFile.h"
#include "engine/serialize/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/level_components/reactions/HitEvent.h"
#include "game/level_components/reactions/OnColliderControl.h"
#include "game/level_components/reactions/OncollisionEnterCheck.h"
#include "game/level_components/reactions/ReloadProjectileTrigger.h"
#include "game/level_components/reactions/ScaleCollision.h"
#include "game/level_components/reactions/ScaleObjectOnTrigger.h"
#include "game/level_components/reactions/ScaleOnCollider.h"
#include "game/level_components/reactions/ShrinkController.h"
#include "game/level_components/reactions/ShrinkWhenTouch.h"
#include "game/level_components/reactions/ShrinkWhenTrigger.h"
#include "game/level_components/reactions/SteakCheck.h"
#include "game/ui/UISimpleEvent.h"
#include "tests/game/level_components/reactions/ContactWorld.h"

namespace stretchy::test {
namespace {

class GrowAndScoreReactionsTest : public ContactWorld {
 protected:
  // The hand comes out of the trigger box, then back in.
  void Enter(eng::GameObject* hand, eng::Vector3 at = {0, 0, 0}) {
    // Leaving comes first because a hand already inside would not enter again. The step after each
    // placement lets the world see it outside and then inside, so one call costs two frames and
    // yields one entry. The point passed as `at` must lie within the trigger.
    Launch(hand, {20, 20, 0}, {0, 0, 0});
    Step();
    Launch(hand, at, {0, 0, 0});
    Step();
  }
};

// One grows in world space, the other in its parent's space: under a parent scaled by 2, the
// local rise of the second is half as far in the world.
TEST_F(GrowAndScoreReactionsTest, ScaleOnColliderRisesInTheWorldScaleCollisionInItsParent) {
  for (bool world : {true, false}) {
    SCOPED_TRACE(world ? "ScaleOnCollider" : "ScaleCollision");
    Fresh();
    eng::GameObject* pot = Wall({0, 0, 0});
    eng::GameObject* parent = eng::GameObject::Create("Parent");
    parent->transform()->SetLocalScale({2, 2, 2});
    eng::GameObject* plant = eng::GameObject::Create("Plant", parent->transform());
    if (world) {
      auto* m = pot->AddComponent<ScaleOnCollider>();
      m->tag = "Hand";
      m->scaleObject = plant->transform();
    } else {
      auto* m = pot->AddComponent<ScaleCollision>();
      m->collisionTag = "Hand";
      m->scaleObject = plant->transform();
    }
    eng::GameObject* hand = Crate("Hand");
    eng::GameObject* stranger = Crate();
    Step();
    // The hand is taken away after each hit so that the second one is a new touch. At 2 m/s it
    // closes the 0.05 m gap in 0.025 s, well within the four frames.
    for (int hit = 0; hit < 2; ++hit) {
      Launch(hand, {-1.05f, 0, 0}, {2, 0, 0});
      Step(4);
      Launch(hand, {20, 20, 0}, {0, 0, 0});
      Step();
    }
    // The untagged crate strikes in the same way after the hand. If it counted, the scale would go
    // beyond the 1.1 that two touches give.
    Launch(stranger, {-1.05f, 0, 0}, {2, 0, 0});
    Step(4);
    EXPECT_NEAR(plant->transform()->localScale().y, 1.1f, 1e-5f) << "two tagged touches";
    // Both values are world heights. The parent doubles local distances, so 0.1 for ScaleCollision
    // is a local rise of 0.05 over the two touches, while ScaleOnCollider rises 0.16 in the world
    // itself.
    EXPECT_NEAR(plant->transform()->position().y, world ? 0.16f : 0.1f, 1e-5f);
  }
}

TEST_F(GrowAndScoreReactionsTest, ScaleObjectOnTriggerCountsOncePerCooldown) {
  MakeManagers();
  Sustain(&SoundData::AudioPiggyBankBreak);
  sound->EnableCollisionSound();
  TallyLevel* level = Tally();
  eng::GameObject* balloon = eng::GameObject::Create("Balloon");
  eng::GameObject* pump = TriggerBox();
  int extra = 0;
  auto* member = pump->AddComponent<ScaleObjectOnTrigger>();
  member->triggerTag = "Hand";
  member->scaleTransf = {balloon->transform()};
  // The amount is added to the scale, not multiplied: one counted entry takes 1 to 1.5 on each
  // axis. Three counted entries would give 2.5.
  member->scaleAmout = {0.5f, 0.5f, 0.5f};
  member->soundName = IngameCollisionSound::AudioPiggyBankBreak;
  member->additionEvent.AddListener([&] { ++extra; });
  eng::GameObject* hand = Crate("Hand");
  // The first entry counts and starts the cooldown; the other two fall within it and must change
  // neither the count, the event nor the scale.
  for (int entry = 0; entry < 3; ++entry) Enter(hand);  // three entries in 0.1 s
  EXPECT_EQ(level->Counted(), 1);
  EXPECT_EQ(extra, 1);
  EXPECT_TRUE(sound->FxSound()->isPlaying());
  EXPECT_EQ(balloon->transform()->localScale(), (eng::Vector3{1.5f, 1.5f, 1.5f}));
  StepSeconds(1.0f);
  Enter(hand);
  EXPECT_EQ(level->Counted(), 2) << "open again after the second";
}

TEST_F(GrowAndScoreReactionsTest, ShrinkReactionsPullTheArmTargetOnlyForTheHand) {
  eng::GameObject* target = eng::GameObject::Create("Target");
  eng::GameObject* spot = eng::GameObject::Create("Spot");
  spot->transform()->SetPosition({1, -2, 0});
  eng::GameObject* touch = Wall({0, 0, 0});
  auto* byTouch = touch->AddComponent<ShrinkWhenTouch>();
  byTouch->currentTargetPos = target->transform();
  byTouch->newTargetPos = spot->transform();
  eng::GameObject* gate = TriggerBox();
  // The gate stands 6 m away from the wall in z, so a body sent to one does not set off the other,
  // although both move the same target.
  gate->transform()->SetPosition({0, 0, 6});
  auto* byTrigger = gate->AddComponent<ShrinkWhenTrigger>();
  byTrigger->currentTargetPos = target->transform();
  byTrigger->newTargetPos = spot->transform();
  eng::GameObject* other = Crate();
  eng::GameObject* hand = Crate("Hand");
  Step();
  // The untagged crate tries both reactions before the hand does, while the target is still at the
  // origin, so any pull would show.
  Launch(other, {-1.05f, 0, 0}, {2, 0, 0});
  Step(6);
  Enter(other, {0, 0, 6});
  EXPECT_EQ(target->transform()->position(), eng::Vector3::zero()) << "only the hand";
  Launch(hand, {-1.05f, 0, 0}, {2, 0, 0});
  Step(6);
  EXPECT_EQ(target->transform()->position(), (eng::Vector3{1, -2, 0}));
  target->transform()->SetPosition({0, 0, 0});
  // The spot moves after the touch, so the gate must use where the spot is at the moment of entry:
  // (3, 3, 0), not the earlier (1, -2, 0).
  spot->transform()->SetPosition({3, 3, 0});
  Enter(hand, {0, 0, 6});
  EXPECT_EQ(target->transform()->position(), (eng::Vector3{3, 3, 0}));
}

TEST_F(GrowAndScoreReactionsTest, ShrinkControllerGoesWhereTheShrinkPointWasWhenEnabled) {
  eng::GameObject* target = eng::GameObject::Create("Target");
  eng::GameObject* spot = eng::GameObject::Create("Spot");
  spot->transform()->SetPosition({0, -1, 0});
  // The fields have to be in place before activation, because the shrink position is taken as the
  // component is enabled. No frame is stepped here, so activation alone must be enough.
  auto* shrink = AddConfigured<ShrinkController>(eng::GameObject::Create("Shrink"), [&](ShrinkController& m) {
    m.currentTargetTrans = target->transform();
    m.shrinkTrans = spot->transform();
  });
  // Moving the spot afterwards must not matter: BeShrink sends the target to the remembered (0,
  // -1, 0).
  spot->transform()->SetPosition({5, 5, 5});
  shrink->BeShrink();
  EXPECT_EQ(target->transform()->position(), (eng::Vector3{0, -1, 0}));
}

// A slap bag of toughness 10 hit at 6 and then 5 m/s.
TEST_F(GrowAndScoreReactionsTest, HitEventWearsDownByEachHitsSpeedAndFinishesOnce) {
  MakeManagers();
  Sustain(&SoundData::AudioHitWooden);
  Sustain(&SoundData::AudioPiggyBankBreak);
  sound->EnableCollisionSound();
  eng::GameObject* barGo = eng::GameObject::Create("Bar", nullptr, std::make_unique<eng::RectTransform>());
  auto* image = barGo->AddComponent<eng::Image>();
  auto* bar = AddConfigured<UISimpleEvent>(barGo, [&](UISimpleEvent& b) { b.image = image; });
  Wall({0, 0, 0}, "Hand");
  eng::GameObject* bag = Crate();
  int finished = 0;
  auto* member = AddConfigured<HitEvent>(bag, [&](HitEvent& m) {
    m.collisionTag = "Hand";
    m.forceHandle = 10.0f;
    m.uiSimpleEvent = bar;
    m.soundHit = IngameCollisionSound::AudioHitWooden;
    m.soundFinish = IngameCollisionSound::AudioPiggyBankBreak;
    m.onCollisionActions.AddListener([&] { ++finished; });
  });
  Step();
  // The starting toughness is kept as the maximum, and the bar's fill is what remains divided by
  // it.
  EXPECT_FLOAT_EQ(member->maxForceHandle, 10.0f);
  const float speeds[] = {6.0f, 5.0f, 5.0f};
  // Remaining toughness over 10: 10 - 6 = 4 gives 0.4, 4 - 5 = -1 gives -0.1, and -1 - 5 = -6
  // gives -0.6. The value is not clamped at zero.
  const float targets[] = {0.4f, -0.1f, -0.6f};
  for (int hit = 0; hit < 3; ++hit) {
    SCOPED_TRACE(hit);
    Launch(bag, {-1.05f, 0, 0}, {speeds[hit], 0, 0});
    Step(3);
    // Moves the bag off the wall and stops it, so that the next launch makes a new contact.
    Launch(bag, {-5, 0, 0}, {0, 0, 0});
    Step();
    EXPECT_NEAR(bar->currFillValue, targets[hit], 1e-4f) << "the bar drains by speed / 10";
    // The second hit takes the toughness from 4 to -1 and finishes the bag. The third wears it
    // further but must not run the actions again.
    EXPECT_EQ(finished, hit == 0 ? 0 : 1);
    EXPECT_TRUE(sound->FxContinuousCollide()->isPlaying()) << "every hit knocks";
  }
  EXPECT_TRUE(member->invokeCheck);
  EXPECT_TRUE(sound->FxSound()->isPlaying()) << "soundFinish";
}

TEST_F(GrowAndScoreReactionsTest, SteakCheckCountsOnlyStrictlyBetween175And185) {
  struct Case {
    float z;
    int counted;
  };
  // Both ends of the range are excluded: 175 and 185 fail, 176 and 180 pass.
  for (const Case& c : {Case{180, 1}, Case{175, 0}, Case{185, 0}, Case{176, 1}, Case{0, 0}}) {
    SCOPED_TRACE(c.z);
    EXPECT_EQ(SteakCheck::IsFlipped(c.z), c.counted == 1);
  }
  TallyLevel* level = Tally();
  Floor();
  eng::GameObject* steak = Ball({0, 0.7f, 0});
  steak->transform()->SetRotation(eng::Quaternion::Euler(0, 0, 180));
  // With rotation frozen the steak stays at 180 degrees when it lands. Rolling by more than 5
  // degrees would take it out of the counted range.
  steak->GetComponent<eng::Rigidbody>()->SetFreezeRotation(true);
  steak->AddComponent<SteakCheck>();
  Step(30);
  // Only a lower bound, so a landing that makes more than one contact passes too.
  EXPECT_GE(level->Counted(), 1) << "the flipped steak landing in the pan";
}

TEST_F(GrowAndScoreReactionsTest, ReloadGivesAnEmptyHolderAProjectileAndLosesOnTheLastReload) {
  LevelManagerImp* level = Level();
  eng::GameObject* station = TriggerBox();
  auto* member = station->AddComponent<ReloadProjectileTrigger>();
  member->colliderTag = "Holder";
  // With one reload left, the first successful reload is also the last, which lets a single entry
  // check both the loading and the loss.
  member->reloadCount = 1;
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "reload_stone.json";
  std::ofstream(file) << R"({"name": "Stone", "transform": {"position": [0, 0.5, 0]}})";
  std::string error;
  member->projectilePrefab = eng::LoadTemplate(file.string(), error);
  ASSERT_TRUE(member->projectilePrefab) << error;
  eng::GameObject* loaded = Crate("Holder");
  eng::GameObject::Create("Stone", loaded->transform());
  eng::GameObject* empty = Crate("Holder");
  Step();
  // A holder with a child counts as loaded: it gets no second projectile, uses up no reload and
  // leaves the level undecided.
  Enter(loaded);
  EXPECT_EQ(level->Result(), LevelResult::NotDecided) << "a holder still carrying one changes nothing";
  EXPECT_EQ(loaded->transform()->childCount(), 1);
  EXPECT_EQ(member->reloadCount, 1);
  Launch(loaded, {20, 20, 0}, {0, 0, 0});
  Enter(empty);
  EXPECT_EQ(level->Result(), LevelResult::Lose);
  ASSERT_EQ(empty->transform()->childCount(), 1) << "the last reload still loads it";
  EXPECT_EQ(empty->transform()->GetChild(0)->localPosition(), (eng::Vector3{0, 0.5f, 0})) << "placed as in the template";
}

TEST_F(GrowAndScoreReactionsTest, ALevelFileNamesTheSequencesAndTheProbeLogsWhatHits) {
  // The same sequence is named twice and must give two entries. The floor's top is at y = 0, so
  // the ball drops onto the probe from y = 1 within the 60 frames.
  const char* scene = R"({"objects": [
    {"id": 1, "name": "Show", "components": [{"type": "OnColliderControl",
      "onColliderAction": ["OnColliderSequenceVariant", "OnColliderSequenceVariant"]}]},
    {"id": 2, "name": "Floor", "transform": {"position": [0, -0.5, 0], "scale": [20, 1, 20]},
     "components": [{"type": "BoxCollider"}, {"type": "OncollisionEnterCheck"}, {"type": "OnCollisionStayCondition"},
       {"type": "ShrinkWhenTouchAbstract"}, {"type": "KineOffOnParticle"}]},
    {"name": "Ball", "tag": "Ball", "transform": {"position": [0, 1, 0]},
     "components": [{"type": "SphereCollider"}, {"type": "Rigidbody"}]}]})";
  std::string error;
  // Cleared before loading, so the check for zero warnings covers reading the components as well
  // as running them.
  log.Clear();
  auto roots = eng::LoadObjectsText(scene, "show.json", error);
  ASSERT_EQ(roots.size(), 3u) << error;
  EXPECT_EQ(roots[0]->GetComponent<OnColliderControl>()->onColliderAction.size(), 2u);
  Step(60);
  EXPECT_NE(log.Dump().find("hit by tag Ball"), std::string::npos) << log.Dump();
  EXPECT_EQ(log.Count(eng::LogType::Warning), 0) << log.Dump();
  // One unknown sequence name fails the whole load: no objects come back, and the error carries
  // the name.
  const char* bad = R"({"objects": [{"name": "Show", "components": [{"type": "OnColliderControl",
      "onColliderAction": ["NoSuchSequence"]}]}]})";
  EXPECT_TRUE(eng::LoadObjectsText(bad, "bad.json", error).empty());
  EXPECT_NE(error.find("NoSuchSequence"), std::string::npos) << error;
}

}  // namespace
}  // namespace stretchy::test
