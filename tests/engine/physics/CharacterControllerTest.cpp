// Collide-and-slide: steps, walls, ground, hit reports.
#include "engine/physics/CharacterController.h"
#include "engine/physics/ControllerColliderHit.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace eng::test {
namespace {

// Drives a capsule controller through small scenes and checks where it ends up, its grounded and
// side flags, and which objects it reported hitting. The fixture puts the walker on the ground
// with a hit recorder attached, and Walk alternates one Move with one frame. Expected positions
// follow from the capsule's size: its centre stands 1 m above the floor and stops 0.5 m short of a
// face.
class HitLog : public MonoBehaviour {
 public:
  std::vector<std::string> names;
  void OnControllerColliderHit(ControllerColliderHit& hit) override { names.push_back(hit.gameObject()->name()); }
};

class Controllers : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    Ground();
    walker = GameObject::Create("Walker");
    walker->transform()->SetPosition({0.0f, 1.0f, 0.0f});  // a 2 m capsule standing on the ground
    cc = walker->AddComponent<CharacterController>();
    cc->SetStepOffset(0.4f);
    hits = walker->AddComponent<HitLog>();
  }
  // Walks for `frames` at `velocity` m/s with gravity, as a game's mover would.
  void Walk(Vector3 velocity, int frames) {
    for (int i = 0; i < frames; ++i) {
      // The constant 5 m/s downwards presses the capsule onto the floor on every move, which is
      // how it finds the ground and follows it down.
      cc->Move((velocity + Vector3(0.0f, -5.0f, 0.0f)) * kFrame);
      Step(1);
    }
  }
  GameObject* walker = nullptr;
  CharacterController* cc = nullptr;
  HitLog* hits = nullptr;
};

TEST_F(Controllers, StandsOnTheGroundAndIsGrounded) {
  Walk(Vector3::zero(), 10);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(walker->transform()->position().y, 1.0f, 0.02f);
  EXPECT_FALSE(hits->names.empty());
  EXPECT_EQ(hits->names.back(), "Ground");
}

// With a step offset of 0.4, the 0.3 m step is climbed, giving a centre height of 1 + 0.3 = 1.3,
// and the 0.6 m ledge blocks.
TEST_F(Controllers, ClimbsAStepWithinStepOffsetButNotAHigherOne) {
  Box("Step", {0.0f, 0.15f, 3.0f}, {4.0f, 0.3f, 2.0f});   // 0.3 m high, from z = 2 to 4
  Box("Ledge", {6.0f, 0.3f, 3.0f}, {4.0f, 0.6f, 2.0f});   // 0.6 m high, too tall
  Walk({0.0f, 0.0f, 2.0f}, 90);                             // 3 m forward
  EXPECT_GT(walker->transform()->position().z, 2.5f) << "walked onto the step";
  EXPECT_NEAR(walker->transform()->position().y, 1.3f, 0.03f) << "standing on top of it";
  EXPECT_TRUE(cc->isGrounded());

  // Back to the start line, but in front of the ledge, which spans x = 4 to 8 and so is clear of
  // the step.
  walker->transform()->SetPosition({6.0f, 1.0f, 0.0f});
  Walk({0.0f, 0.0f, 2.0f}, 90);
  EXPECT_LT(walker->transform()->position().z, 1.51f) << "blocked by the ledge face at z = 2 (radius 0.5)";
  EXPECT_NEAR(walker->transform()->position().y, 1.0f, 0.03f);
  EXPECT_TRUE(HasFlag(cc->collisionFlags(), CollisionFlags::Sides));
}

// The wall stops x at 1.5 - 0.5 = 1.0, while z should keep nearly all of its 2 m.
TEST_F(Controllers, SlidesAlongAWall) {
  Box("Wall", {2.0f, 1.0f, 0.0f}, {1.0f, 4.0f, 20.0f});  // face at x = 1.5
  Walk({2.0f, 0.0f, 2.0f}, 60);                           // diagonally into it
  const Vector3 p = walker->transform()->position();
  EXPECT_NEAR(p.x, 1.0f, 0.03f) << "pressed against the wall";
  EXPECT_GT(p.z, 1.8f) << "kept moving along it";
  EXPECT_NEAR(p.y, 1.0f, 0.03f);
  EXPECT_NE(std::find(hits->names.begin(), hits->names.end(), "Wall"), hits->names.end());
  EXPECT_GT(cc->velocity().z, 1.5f);
}

// Move takes effect at once, so no frame is stepped here. The 100 moves ask for 20 m down, but the
// floor ends the fall after 3.5 m.
TEST_F(Controllers, FallsWhenNothingIsBelow) {
  walker->transform()->SetPosition({0.0f, 5.0f, 0.0f});
  cc->Move({0.0f, -0.5f, 0.0f});
  EXPECT_FALSE(cc->isGrounded());
  EXPECT_NEAR(walker->transform()->position().y, 4.5f, 1e-4f);
  for (int i = 0; i < 100; ++i) cc->Move({0.0f, -0.2f, 0.0f});
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(walker->transform()->position().y, 1.0f, 0.02f);
}

TEST_F(Controllers, DynamicBodiesBumpIntoIt) {
  GameObject* ball = Box("Ball", {0.0f, 1.0f, -3.0f}, {0.4f, 0.4f, 0.4f});
  Rigidbody* rb = Body(ball);
  rb->SetVelocity({0.0f, 0.0f, 6.0f});
  Steps(40);
  // Contact is at z = -(0.5 + 0.2) = -0.7, which leaves 0.1 m of slack.
  EXPECT_LT(ball->transform()->position().z, -0.6f) << "stopped by the capsule";
  EXPECT_NEAR(walker->transform()->position().z, 0.0f, 1e-4f) << "a controller is not pushed";
}

}  // namespace
}  // namespace eng::test
