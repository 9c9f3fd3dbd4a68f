/*
 * Drops a default box from height 3 onto a slab 1 thick centred on the origin; after 120 steps it
 * must rest at 0.5 + 0.5 = 1.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace eng::test {
TEST_F(EngineFixture, Smoke) {
  auto* ground = GameObject::Create("Ground");
  ground->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
  auto* box = GameObject::Create("Box");
  box->transform()->SetPosition({0, 3, 0});
  box->AddComponent<BoxCollider>();
  box->AddComponent<Rigidbody>();
  Step(120);
  EXPECT_NEAR(box->transform()->position().y, 1.0f, 0.05f);
}
}  // namespace eng::test
