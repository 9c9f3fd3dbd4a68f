// A physics step with contacts, triggers and scripts receiving reports allocates nothing once
// the pairs exist: the contact pump reuses its buffers.
#include <gtest/gtest.h>

#include "engine/physics/ContactPump.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/support/BulletAllocations.h"

namespace eng::test {
namespace {

// Builds a wall of 60 boxes inside a wide trigger volume and counts heap allocations while the
// physics world steps. The tallies show that reports really arrived, since a count of zero would
// mean nothing without contacts. Reading the impulse and contact count inside the callback puts
// those accessors under measurement too.
class Tally : public MonoBehaviour {
 public:
  int enters = 0, stays = 0, triggers = 0;
  float impulse = 0.0f;
  void OnCollisionEnter(Collision&) override { ++enters; }
  void OnCollisionStay(Collision& c) override {
    ++stays;
    impulse += c.impulse().magnitude() + static_cast<float>(c.contactCount());
  }
  void OnTriggerStay(Collider&) override { ++triggers; }
};

TEST_F(PhysicsFixture, SteadyStepsAllocateNothing) {
  Ground();
  GameObject* zone = Box("Zone", {0.0f, 1.0f, 0.0f}, {20.0f, 2.0f, 20.0f});
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  std::vector<Tally*> tallies;
  for (int i = 0; i < 60; ++i) {
    GameObject* b = Box("B" + std::to_string(i), {(i % 8) * 1.2f - 4.0f, 0.5f + (i / 8) * 1.05f, 0.0f});
    // Twelve of the boxes (0, 5, ... 55) get a child sphere before their body is added, so
    // compound bodies are measured as well.
    if (i % 5 == 0) GameObject::Create("Knob", b->transform())->AddComponent<SphereCollider>()->SetRadius(0.3f);
    Body(b);
    tallies.push_back(b->AddComponent<Tally>());
  }
  Steps(1);  // scripts start
  PhysicsWorld& world = PhysicsWorld::Get();
  for (int i = 0; i < 40; ++i) world.OnFixedStep(kStep);  // the stacks settle, pairs appear
  // Stepping the world directly keeps the rest of a frame's work out of the count.
  const int64_t during = AllocationsWithBulletDuring([&] {
    for (int i = 0; i < 30; ++i) world.OnFixedStep(kStep);
  });
  int stays = 0, triggers = 0;
  // The tallies are never reset, so these sums include the settling steps as well as the 30
  // measured ones.
  for (Tally* t : tallies) stays += t->stays, triggers += t->triggers;
  EXPECT_GT(stays, 1000) << "the stacks are touching and awake";
  EXPECT_GT(triggers, 1000);
  EXPECT_EQ(during, 0) << "allocations in 30 steps with " << world.contactPump().pairCount() << " pairs";
}

}  // namespace
}  // namespace eng::test
