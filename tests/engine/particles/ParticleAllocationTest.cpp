// A colliding particle stream allocates nothing per step once its buffers have grown.
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/BulletAllocations.h"
#include "tests/support/EngineFixture.h"

namespace eng::test {
namespace {

// Counts its reports with a plain increment, so the callback itself adds no allocation to the
// measurement.
class Hits : public MonoBehaviour {
 public:
  int count = 0;
  void OnParticleCollision(GameObject&) override { ++count; }
};

TEST_F(EngineFixture, CollidingParticlesAllocateNothingPerStep) {
  std::vector<Hits*> hits;
  for (int i = 0; i < 50; ++i) {
    GameObject* tile = GameObject::Create("Tile");
    // Ten columns by five rows, one unit apart and centred on the origin; i / 10 is integer
    // division and gives the row.
    tile->transform()->SetPosition({(i % 10) - 4.5f, -1.0f, (i / 10) - 2.0f});
    tile->AddComponent<BoxCollider>()->SetSize({0.95f, 0.5f, 0.95f});
    hits.push_back(tile->AddComponent<Hits>());
  }
  GameObject* go = GameObject::Create("Rain");
  go->transform()->SetPosition({0.0f, 2.0f, 0.0f});
  // Turns the emitter's +z axis to point straight down at the tiles.
  go->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main().startLifetime = {1.0f, 1.0f};
  ps->main().startSpeed = {4.0f, 4.0f};
  ps->main().gravityModifier = 1.0f;
  ps->shape().shapeType = ParticleSystemShapeType::Box;
  ps->shape().scale = {9.0f, 4.0f, 0.1f};
  ps->emission().rateOverTime = 1000.0f;
  ps->collision().enabled = true;
  ps->collision().bounce = 0.3f;
  // 60 steps are 1.2 s, longer than the 1 s lifetime, so births and deaths balance and the buffers
  // have reached their working size before counting starts.
  Step(60, 0.02f);  // the stream fills up to about a thousand live particles
  ParticleWorld& particles = ParticleWorld::Get();
  PhysicsWorld& physics = PhysicsWorld::Get();
  // Steps physics and particles directly, physics first, so the count leaves out the other work of
  // a full engine frame.
  const int64_t during = AllocationsWithBulletDuring([&] {
    for (int i = 0; i < 30; ++i) {
      physics.OnFixedStep(0.02f);
      particles.OnAfterFixedStep(0.02f);
    }
  });
  int reported = 0;
  for (Hits* h : hits) reported += h->count;
  // These checks keep the zero below meaningful: an empty or non-colliding stream would allocate
  // nothing either.
  EXPECT_GT(ps->particleCount(), 900);
  EXPECT_GT(reported, 30 * 40) << "most tiles are hit every step";
  EXPECT_EQ(during, 0);
}

}  // namespace
}  // namespace eng::test
