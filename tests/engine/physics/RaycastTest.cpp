// Ray casts: what they hit, what they report, what they skip.
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace eng::test {
namespace {

// Casts rays through a small scene and checks which collider is named, how far away it is and
// which settings hide it. SetUp places a thin trigger in front of a solid wall, with near faces at
// z = 1.9 and z = 4.5, so the object a ray along +z reports tells whether triggers were counted.
// RayTable runs one such cast per table row; the other tests cast directly, some after changing
// the scene or the global settings.
class Raycasts : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    wall = Box("Wall", {0.0f, 0.0f, 5.0f}, {4.0f, 4.0f, 1.0f});
    ghost = Box("Ghost", {0.0f, 0.0f, 2.0f}, {4.0f, 4.0f, 0.2f});
    ghost->GetComponent<BoxCollider>()->SetIsTrigger(true);
  }
  GameObject* wall = nullptr;
  GameObject* ghost = nullptr;
};

TEST_F(Raycasts, NearestHitWithPointNormalDistanceAndOwners) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit, 100.0f, Physics::kDefaultRaycastLayers,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, wall->GetComponent<Collider>());
  EXPECT_EQ(hit.transform, wall->transform());
  // Null because the wall has no body; that is also why the transform above is the wall's own.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_EQ(hit.point, Vector3(0.0f, 1.0f, 4.5f));
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
}

struct RayCase {
  const char* name;
  Vector3 origin, direction;
  float maxDistance;
  int layerMask;
  QueryTriggerInteraction triggers;
  const char* expected;  // object name, "" for a miss
};

class RayTable : public Raycasts, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayTable, HitsWhatTheSettingsAllow) {
  const RayCase& c = GetParam();
  // Only the wall goes on layer 8, so a mask can treat it apart from the ghost: 1 << 8 lets
  // through that layer alone, ~(1 << 8) all layers but that one.
  wall->SetLayer(8);
  RaycastHit hit;
  const bool any = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.layerMask, c.triggers);
  // A miss becomes an empty string, which keeps hit.collider from being read when nothing was hit.
  const std::string got = any ? hit.collider->gameObject()->name() : "";
  EXPECT_EQ(got, c.expected) << c.name;
}

const Vector3 kFront{0.0f, 0.0f, 0.0f}, kAhead{0.0f, 0.0f, 1.0f};
// The wall is 4.5 away, so a maximum of 4 falls short; from z = -500 it is 504.5 away, which the
// infinite range must still reach.
INSTANTIATE_TEST_SUITE_P(
    Settings, RayTable,
    ::testing::Values(RayCase{"triggers hit by default", kFront, kAhead, 100.0f, -1, QueryTriggerInteraction::UseGlobal, "Ghost"},
                      RayCase{"triggers ignored on request", kFront, kAhead, 100.0f, -1, QueryTriggerInteraction::Ignore, "Wall"},
                      RayCase{"too short", kFront, kAhead, 4.0f, -1, QueryTriggerInteraction::Ignore, ""},
                      RayCase{"layer masked out", kFront, kAhead, 100.0f, ~(1 << 8), QueryTriggerInteraction::Ignore, ""},
                      RayCase{"only the wall's layer", kFront, kAhead, 100.0f, 1 << 8, QueryTriggerInteraction::Collide, "Wall"},
                      RayCase{"pointing away", kFront, -kAhead, 100.0f, -1, QueryTriggerInteraction::Collide, ""},
                      RayCase{"zero direction", kFront, Vector3::zero(), 100.0f, -1, QueryTriggerInteraction::Collide, ""},
                      RayCase{"unlimited distance", {0.0f, 0.0f, -500.0f}, kAhead, Mathf::Infinity, -1,
                              QueryTriggerInteraction::Ignore, "Wall"}),
    [](const ::testing::TestParamInfo<RayCase>& p) {
      std::string n = p.param.name;
      // GoogleTest allows only letters, digits and underscores in a parameter name, so "too short"
      // becomes too_short. Names must stay distinct after this. The cast is needed because isalnum
      // is undefined for negative char values.
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(Raycasts, GlobalTriggerSettingAndIgnoreRaycastLayer) {
  Physics::SetQueriesHitTriggers(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kFront, kAhead, hit));
  EXPECT_EQ(hit.collider->gameObject(), wall);
  wall->SetLayer(2);  // "Ignore Raycast" is outside the default mask
  // The ghost is still in the way but triggers are switched off, so with the wall masked out
  // nothing is left to hit.
  EXPECT_FALSE(Physics::Raycast(kFront, kAhead, hit));
  EXPECT_TRUE(Physics::Raycast(kFront, kAhead, hit, 100.0f, Physics::kAllLayers));
}

TEST_F(Raycasts, SeesTransformsMovedThisFrameAndCompoundChildren) {
  wall->transform()->SetPosition({0.0f, 0.0f, 8.0f});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kFront, kAhead, hit, 100.0f, -1, QueryTriggerInteraction::Ignore));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f) << "no step needed to see the move";

  // A body made of a sphere and a capsule on a child: the ray names the child's collider.
  GameObject* toy = GameObject::Create("Toy");
  toy->transform()->SetPosition({10.0f, 0.0f, 0.0f});
  toy->AddComponent<SphereCollider>()->SetRadius(0.5f);
  GameObject* handle = GameObject::Create("Handle", toy->transform());
  handle->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
  handle->AddComponent<CapsuleCollider>();
  Rigidbody* rb = Body(toy);
  rb->SetIsKinematic(true);
  // At y = 2 the ray passes above the sphere, whose top is at 0.5, and meets only the handle.
  ASSERT_TRUE(Physics::Raycast({10.0f, 2.0f, -5.0f}, kAhead, hit));
  EXPECT_EQ(hit.collider, handle->GetComponent<Collider>());
  EXPECT_EQ(hit.rigidbody, rb);
  EXPECT_EQ(hit.transform, toy->transform()) << "the body's transform";
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  ASSERT_TRUE(Physics::Raycast({10.0f, 0.0f, -5.0f}, kAhead, hit));
  EXPECT_EQ(hit.collider, toy->GetComponent<SphereCollider>());
}

TEST_F(Raycasts, RaycastAllListsEachColliderNearestFirst) {
  auto hits = Physics::RaycastAll(kFront, kAhead, 100.0f);
  ASSERT_EQ(hits.size(), 2u);
  // SetUp made the wall first, so this order comes from distance, not from creation.
  EXPECT_EQ(hits[0].collider->gameObject(), ghost);
  EXPECT_EQ(hits[1].collider->gameObject(), wall);
}

TEST_F(Raycasts, ConcaveMeshIsHitOnItsTriangles) {
  // A ramp of two triangles: a ray straight down finds the sloped surface.
  auto mesh = std::make_shared<CollisionMesh>();
  mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 1, 1}, {-1, 1, 1}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  GameObject* ramp = GameObject::Create("Ramp");
  ramp->transform()->SetPosition({20.0f, 0.0f, 0.0f});
  ramp->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({20.0f, 5.0f, 0.0f}, Vector3::down(), hit));
  EXPECT_EQ(hit.collider->gameObject(), ramp);
  // The ramp rises 1 m over 2 m of z, so it is 0.5 high in the middle. That point lies on the edge
  // the two triangles share; they are in one plane, so either gives the same answer.
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
  // The slope's normal is (0, 2, -1) / √5 or its opposite; the sign is dropped so that the facing
  // of the triangles does not matter.
  EXPECT_NEAR(std::fabs(hit.normal.y), 2.0f / std::sqrt(5.0f), 1e-3f);
}

}  // namespace
}  // namespace eng::test
