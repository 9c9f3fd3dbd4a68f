// A body switched off and on again (an object pool's copy) keeps its Bullet body and shapes,
// yet comes back with whatever changed while it was off.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/support/AllocationCounter.h"

namespace eng::test {
namespace {

class PooledBodyTest : public PhysicsFixture {
 protected:
  // A ball made the way level files order it: the collider before the body.
  GameObject* Ball(Vector3 at, float radius = 0.5f) {
    GameObject* go = GameObject::Create("Ball");
    go->transform()->SetPosition(at);
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    Body(go)->SetUseGravity(false);
    return go;
  }
  // Distance from x = -5 along +x to the first collider at height y.
  static float HitDistance(float y) {
    RaycastHit hit;
    return Physics::Raycast({-5.0f, y, 0.0f}, Vector3::right(), hit, 20.0f) ? hit.distance : -1.0f;
  }
};

TEST_F(PooledBodyTest, SwitchingABodyOffAndOnMakesNothingOfOurOwn) {
  GameObject* ball = Ball({0, 1, 0});
  Steps(2);
  ball->SetActive(false);
  ball->SetActive(true);  // the first trip may size the lists
  Steps(1);
  // Bullet's broadphase entry goes through Bullet's own hook (the block cache in the game),
  // not counted here: everything else of a rebuilt body would be.
  const int64_t allocations = AllocationsDuring([&] {
    for (int i = 0; i < 20; ++i) {
      ball->SetActive(false);
      ball->SetActive(true);
      Steps(1);
    }
  });
  EXPECT_EQ(allocations, 0);
  Collider* c = ball->GetComponent<SphereCollider>();
  EXPECT_EQ(c->attachedRigidbody(), ball->GetComponent<Rigidbody>()) << "part of its body, not static geometry";
  EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 1u);
  EXPECT_NEAR(HitDistance(1.0f), 4.5f, 1e-3f);
}

// What changed while the object was off shows once it is back: the shape, the pose, a child
// collider moved or switched off.
TEST_F(PooledBodyTest, ChangesMadeWhileOffAreThereOnReturn) {
  struct Case {
    const char* what;
    void (*change)(GameObject* ball, GameObject* knob);
    float hitAtCentre, hitAtKnob;  // ray distances at y = 1 and y = 2 (-1: no hit)
  };
  const Case cases[] = {
      {"nothing", [](GameObject*, GameObject*) {}, 4.5f, 4.7f},
      {"radius", [](GameObject* b, GameObject*) { b->GetComponent<SphereCollider>()->SetRadius(1.0f); }, 4.0f, 4.7f},
      {"moved", [](GameObject* b, GameObject*) { b->transform()->SetPosition({2, 1, 0}); }, 6.5f, 6.7f},
      {"knob moved", [](GameObject*, GameObject* k) { k->transform()->SetLocalPosition({0, 0, 3}); }, 4.5f, -1.0f},
      {"knob off", [](GameObject*, GameObject* k) { k->SetActive(false); }, 4.5f, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World::Reset();
    GameObject* ball = Ball({0, 1, 0});
    GameObject* knob = GameObject::Create("Knob", ball->transform());
    knob->transform()->SetLocalPosition({0, 1, 0});
    knob->AddComponent<SphereCollider>()->SetRadius(0.3f);
    Steps(2);
    ASSERT_NEAR(HitDistance(2.0f), 4.7f, 1e-3f) << "the knob is part of the ball's shape";
    ball->SetActive(false);
    EXPECT_LT(HitDistance(1.0f), 0.0f) << "an inactive ball is out of the world";
    c.change(ball, knob);
    ball->SetActive(true);
    Steps(1);
    EXPECT_NEAR(HitDistance(1.0f), c.hitAtCentre, 1e-3f);
    if (c.hitAtKnob < 0.0f)
      EXPECT_LT(HitDistance(2.0f), 0.0f);
    else
      EXPECT_NEAR(HitDistance(2.0f), c.hitAtKnob, 1e-3f);
  }
}

}  // namespace
}  // namespace eng::test
