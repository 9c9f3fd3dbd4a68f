/*
 * Feeds particle reports to components that wear away, grow, fall loose or run an event list, and
 * checks on which report each one acts. Most tests call OnParticleCollision directly through
 * Hits(), so the number of reports is exact and no stream has to be simulated. The results are
 * read from the object itself and from the level's tally. The last test loads a small scene from
 * text and lets a real particle system make the reports, which joins loading, collision and
 * counting in one run.
 */
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/serialize/SceneFile.h"
#include "game/level_components/particles/DestroyOnParicle.h"
#include "game/level_components/particles/KineColliOffOnParticle.h"
#include "game/level_components/particles/OnParticleCollisionEvent.h"
#include "game/level_components/particles/ScaleAllOnParticle.h"
#include "game/level_components/particles/ScaleYOnParticle.h"
#include "tests/game/level_components/events/EventsFixture.h"

namespace stretchy::test {
namespace {

class ParticleComponentsTest : public EventsFixture {
 protected:
  void SetUp() override {
    EventsFixture::SetUp();
    tap = eng::GameObject::Create("Tap");
  }
  // `n` reports, as the engine delivers them: one per system and collider and step.
  void Hits(eng::MonoBehaviour* target, int n) {
    for (int i = 0; i < n; ++i) target->OnParticleCollision(*tap);
  }
  // Starts from the fixture's trigger box and makes it solid. Some components switch this collider
  // off when they finish, and the tests read it back.
  eng::GameObject* Target() {
    eng::GameObject* go = TriggerBox();
    go->GetComponent<eng::BoxCollider>()->SetIsTrigger(false);
    return go;
  }
  eng::GameObject* tap = nullptr;
};

TEST_F(ParticleComponentsTest, DestroyOnParicleGoesOnItsLastHitAndCountsOnce) {
  // With 1 hit left the first loop sends no reports and the very next one removes the object; with
  // 3, two reports pass without effect first.
  for (float hitsLeft : {1.0f, 3.0f}) {
    SCOPED_TRACE(hitsLeft);
    Fresh();
    TallyLevel* level = Tally();
    tap = eng::GameObject::Create("Tap");
    auto* worn = Target()->AddComponent<DestroyOnParicle>();
    worn->timeToDestroy = hitsLeft;
    Hits(worn, static_cast<int>(hitsLeft) - 1);
    EXPECT_TRUE(worn->gameObject()->activeSelf());
    EXPECT_EQ(level->Counted(), 0);
    Hits(worn, 1);
    EXPECT_FALSE(worn->gameObject()->activeSelf());
    EXPECT_EQ(level->Counted(), 1);
  }
}

TEST_F(ParticleComponentsTest, OnParticleCollisionEventIgnoresItsFirstHitsThenRunsOnEveryHit) {
  struct Case {
    int ignore;
    int hits;
    int runs;
  };
  // Runs are the hits beyond the ignored ones: 10 hits with 3 ignored give 7, and 3 hits with 3
  // ignored give none. The cases share one scene, but each has its own target and its own counter.
  for (const Case& c : {Case{3, 3, 0}, Case{3, 4, 1}, Case{3, 10, 7}, Case{0, 1, 1}}) {
    SCOPED_TRACE(std::to_string(c.ignore) + " ignored, " + std::to_string(c.hits) + " hits");
    auto* member = Target()->AddComponent<OnParticleCollisionEvent>();
    member->collisionTimeToInvoke = c.ignore;
    int runs = 0;
    member->particleEvent.AddListener([&] { ++runs; });
    Hits(member, c.hits);
    EXPECT_EQ(runs, c.runs);
  }
}

TEST_F(ParticleComponentsTest, ScaleAllGrowsEvenlyUpToMaxScaleThenCountsAndStopsTheHits) {
  TallyLevel* level = Tally();
  eng::GameObject* plant = Target();
  plant->transform()->SetLocalScale({1, 1, 1});
  plant->SetActive(false);  // fields before enabling, as a level file sets them
  auto* grow = plant->AddComponent<ScaleAllOnParticle>();
  grow->scaleAmount = 0.25f;
  grow->maxScale = 1.5f;
  plant->SetActive(true);
  EXPECT_FLOAT_EQ(grow->positionAmount, 0.125f) << "the factor became a step when enabled";
  // Two steps of 0.25 take the scale from 1 to 1.5, and two rises of 0.125 lift the centre by
  // 0.25, half of what the height gained.
  Hits(grow, 2);
  EXPECT_EQ(plant->transform()->localScale(), (eng::Vector3{1.5f, 1.5f, 1.5f}));
  EXPECT_NEAR(plant->transform()->localPosition().y, 0.25f, 1e-5f);
  // The limit is tested before growing, so a plant standing at 1.5 takes one more step to 1.75.
  // The report after that finds it above the limit, counts and turns the collider off.
  Hits(grow, 1);
  EXPECT_FLOAT_EQ(plant->transform()->localScale().y, 1.75f) << "exactly at maxScale still grows";
  EXPECT_EQ(level->Counted(), 0);
  Hits(grow, 1);
  EXPECT_FLOAT_EQ(plant->transform()->localScale().y, 1.75f) << "above it, no more growth";
  EXPECT_FALSE(plant->GetComponent<eng::BoxCollider>()->enabled());
  EXPECT_EQ(level->Counted(), 1);
}

TEST_F(ParticleComponentsTest, ScaleYTakesHalfItsScaleStepAsItsRiseWhateverWasSet) {
  eng::GameObject* stem = Target();
  stem->SetActive(false);
  auto* grow = stem->AddComponent<ScaleYOnParticle>();
  grow->scaleAmount = 0.2f;
  // A value that must not survive: enabling replaces it with half of scaleAmount, here 0.1. Three
  // hits then rise 0.3 and not 21.
  grow->positionAmount = 7.0f;
  stem->SetActive(true);
  Hits(grow, 3);
  // Three steps of 0.2 make 2.6 from 2, so the step is added as it stands and not multiplied by
  // the starting height.
  EXPECT_NEAR(stem->transform()->localScale().y, 2.0f * 1.3f, 1e-5f) << "the box starts 2 high";
  EXPECT_FLOAT_EQ(stem->transform()->localScale().x, 2.0f);
  EXPECT_NEAR(stem->transform()->localPosition().y, 0.3f, 1e-5f);
}

TEST_F(ParticleComponentsTest, KineColliOffReleasesItsBodyOnceTheStayCountRunsOut) {
  TallyLevel* level = Tally();
  eng::GameObject* lid = Target();
  auto* body = lid->AddComponent<eng::Rigidbody>();
  body->SetIsKinematic(true);
  auto* release = lid->AddComponent<KineColliOffOnParticle>();
  // Two reports are used up while the body stays kinematic; the third releases it, turns the
  // collider off and counts.
  release->stayTime = 2;
  Hits(release, 2);
  EXPECT_TRUE(body->isKinematic());
  Hits(release, 1);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_FALSE(lid->GetComponent<eng::BoxCollider>()->enabled());
  EXPECT_EQ(level->Counted(), 1);
}

// A real stream: a particle system pointed at a block wears it away through the engine's reports.
TEST_F(ParticleComponentsTest, ALevelFileStreamWearsABlockAwayAndRunsTheListFromItsHits) {
  // The win condition of 3 is made up from two sources: the list skips two reports and adds one on
  // the 3rd and one on the 4th, and the block adds the last as it goes on the 5th.
  const char* scene = R"({"objects": [
    {"id": 1, "name": "Level", "components": [{"type": "LevelManagerImp", "winCondition": 3}]},
    {"id": 2, "name": "Hose", "components": [{"type": "ParticleSystem",
      "main": {"startSpeed": {"min": 8, "max": 8}, "startLifetime": {"min": 2, "max": 2}, "startSize": {"min": 0.1, "max": 0.1}},
      "emission": {"rateOverTime": 60}, "shape": {"angle": 2, "radius": 0.05},
      "collision": {"enabled": true, "bounce": 0, "lifetimeLoss": 1}}]},
    {"id": 3, "name": "Block", "transform": {"position": [0, 0, 3], "scale": [2, 2, 0.5]},
     "components": [{"type": "BoxCollider"}, {"type": "DestroyOnParicle", "timeToDestroy": 5},
       {"type": "OnParticleCollisionEvent", "collisionTimeToInvoke": 2,
        "particleEvent": [{"target": 1, "component": "LevelManagerImp", "method": "IncreaseWinCondition"}]}]},
    {"id": 4, "name": "Stem", "components": [{"type": "ScaleYOnParticle", "scaleAmount": 0.1}]}]})";
  std::string error;
  auto roots = eng::LoadObjectsText(scene, "stream.json", error);
  // The lookups below go by position in the file, so a failed or partial load has to stop the test
  // here, with the loader's message.
  ASSERT_EQ(roots.size(), 4u) << error;
  auto* block = roots[2];
  ASSERT_TRUE(block->GetComponent<DestroyOnParicle>() && block->GetComponent<OnParticleCollisionEvent>());
  EXPECT_FLOAT_EQ(roots[3]->GetComponent<ScaleYOnParticle>()->scaleAmount, 0.1f);
  auto* level = roots[0]->GetComponent<LevelManager>();
  // 180 steps are 3 s. At speed 8 the first particles need about a third of a second to reach the
  // block, which leaves ample time for five reports.
  ASSERT_TRUE(StepUntil([&] { return !block->activeSelf(); }, 180)) << "the 5th report hides the block";
  EXPECT_EQ(level->Result(), LevelResult::Win) << "the list on the 3rd and 4th reports, the block's end on the 5th";
}

}  // namespace
}  // namespace stretchy::test
