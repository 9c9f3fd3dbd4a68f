/*
 * Puts the same liquid behind two particle receivers, one that counts on the level and one that
 * runs its own event list, and checks that they fill it alike. Reports are handed straight to the
 * receiver, which passes each on to the liquid as one fill step. The step must keep coming after
 * the glass is full, while the count or the list must come a single time.
 */
#include "game/level_components/particles/LiquidShaderOnParticle.h"
#include "game/level_components/particles/LiquidShaderOnParticleWithEvent.h"
#include "tests/game/level_components/pouring/PouringFixture.h"

namespace stretchy::test {
namespace {

class LiquidOnParticleTest : public PouringFixture {};

// A glass of four steps (25 % each, 1 to -1): the 5th report finds it past full.
TEST_F(LiquidOnParticleTest, TheGlassKeepsFillingPastFullButCountsOrRunsItsListOnce) {
  for (bool withEvent : {false, true}) {
    SCOPED_TRACE(withEvent ? "with event" : "counting");
    Fresh();
    TallyLevel* level = Tally();
    eng::MeshRenderer* milk = LiquidRenderer();
    auto* liquid = milk->gameObject()->AddComponent<IncFillAmountShaderLiquid>();
    liquid->rend = milk;
    liquid->percentFillAmout = 25;
    eng::GameObject* glass = eng::GameObject::Create("Glass");
    LiquidShaderOnParticle* member = nullptr;
    int listed = 0;
    if (withEvent) {
      auto* e = glass->AddComponent<LiquidShaderOnParticleWithEvent>();
      e->particleEvent.AddListener([&] { ++listed; });
      member = e;
    } else {
      member = glass->AddComponent<LiquidShaderOnParticle>();
    }
    member->shaderLiquid = liquid;
    Step();  // the liquid starts empty
    eng::GameObject* tap = eng::GameObject::Create("Tap");
    for (int hit = 1; hit <= 7; ++hit) {
      member->OnParticleCollision(*tap);
      SCOPED_TRACE(hit);
      EXPECT_NEAR(Fill(milk), 1.0f - 0.5f * static_cast<float>(hit), 1e-4f) << "every report fills";
      // Hit 4 brings the value to exactly -1, which is not yet past full; hit 5 brings it to -1.5.
      const int done = hit >= 5 ? 1 : 0;
      EXPECT_EQ(level->Counted(), withEvent ? 0 : done);
      EXPECT_EQ(listed, withEvent ? done : 0);
    }
  }
}

}  // namespace
}  // namespace stretchy::test
