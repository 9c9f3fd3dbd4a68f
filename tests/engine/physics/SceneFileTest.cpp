// Level designers place bodies, colliders and joints in scene files.
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/SceneFile.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace eng::test {
namespace {

// Builds bodies, colliders and joints from JSON text or by copying an object, then steps the
// physics world and checks that they behave like ones made in code. LoadObjectsText returns the
// top-level objects in file order, so the tests reach them by index and look up components from
// there. The fixture's log catches complaints about bad values, and its helpers build the ground
// and boxes. Property checks come right after loading; position and angle checks need the steps
// first.
class PhysicsScenes : public PhysicsFixture {};

TEST_F(PhysicsScenes, BodiesCollidersAndJointsLoadFromAFile) {
  std::string error;
  // The arm sits at x 0.5 and its anchor at -0.5, so the hinge pivots at 0.5 - 0.5 = 0, where the
  // shoulder is. The joint finds the shoulder's body through id 1; the ball needs no id because
  // nothing refers to it.
  auto roots = LoadObjectsText(R"({"objects": [
    {"id": 1, "name": "Shoulder", "components": [
      {"type": "Rigidbody", "isKinematic": true},
      {"type": "BoxCollider", "size": [0.2, 0.2, 0.2], "material": {"bounciness": 0.5, "bounceCombine": "Maximum"}}]},
    {"id": 2, "name": "Arm", "transform": {"position": [0.5, 0, 0]}, "components": [
      {"type": "Rigidbody", "mass": 2, "constraints": 112, "collisionDetectionMode": "Continuous"},
      {"type": "CapsuleCollider", "radius": 0.1, "height": 1, "direction": 0},
      {"type": "HingeJoint", "connectedBody": {"ref": 1, "component": "Rigidbody"}, "axis": [0, 0, 1],
       "anchor": [-0.5, 0, 0], "useSpring": true, "spring": {"spring": 800, "damper": 30, "targetPosition": 30}}]},
    {"name": "Ball", "transform": {"position": [3, 1, 0]}, "components": [
      {"type": "SphereCollider", "isTrigger": true, "radius": 0.25}]}
  ]})", "arm.json", error);
  ASSERT_EQ(roots.size(), 3u) << error;
  Rigidbody* arm = roots[1]->GetComponent<Rigidbody>();
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(arm->mass(), 2.0f);
  // The file stores the constraints as a number: 112 is 16 + 32 + 64, three bits that together
  // must equal FreezeRotation.
  EXPECT_EQ(arm->constraints(), RigidbodyConstraints::FreezeRotation);
  EXPECT_EQ(arm->collisionDetectionMode(), CollisionDetectionMode::Continuous);
  auto* hinge = roots[1]->GetComponent<HingeJoint>();
  ASSERT_NE(hinge, nullptr);
  EXPECT_EQ(hinge->connectedBody(), roots[0]->GetComponent<Rigidbody>());
  EXPECT_EQ(roots[0]->GetComponent<BoxCollider>()->material().bounceCombine, PhysicMaterialCombine::Maximum);
  EXPECT_TRUE(roots[2]->GetComponent<SphereCollider>()->isTrigger());
  // Frozen rotation keeps the hinge from turning; without it the spring swings the arm up.
  arm->SetConstraints(RigidbodyConstraints::None);
  Steps(100);
  EXPECT_NEAR(hinge->angle(), 30.0f, 2.0f);
  EXPECT_EQ(PhysicsWorld::Get().jointCount(), 1u);
}

TEST_F(PhysicsScenes, UnusableValuesFromAFileAreReportedAndReplaced) {
  std::string error;
  auto roots = LoadObjectsText(R"({"objects": [{"name": "Crate", "transform": {"position": [0, 2, 0]}, "components": [
      {"type": "Rigidbody", "mass": -3, "drag": -1},
      {"type": "BoxCollider", "size": [1, 0, 1]}]}]})", "crate.json", error);
  ASSERT_EQ(roots.size(), 1u) << error;
  EXPECT_TRUE(log.Contains(LogType::Error, "PHYSICS: mass -3")) << log.Dump();
  EXPECT_TRUE(log.Contains(LogType::Error, "PHYSICS: drag -1"));
  // The message speaks of half sizes: the file's y size of 0 gives a half size of 0.
  EXPECT_TRUE(log.Contains(LogType::Error, "box half size y of 'Crate'"));
  // A refused mass leaves the body at 1, not at 0 or at the file's -3, so it can still be
  // simulated.
  EXPECT_EQ(roots[0]->GetComponent<Rigidbody>()->mass(), 1.0f);
  Steps(10);
  EXPECT_LT(roots[0]->transform()->position().y, 2.0f) << "it still falls";
}

TEST_F(PhysicsScenes, CopiesOfABodyEachGetTheirOwn) {
  Ground();
  GameObject* ball = Box("Ball", {0.0f, 2.0f, 0.0f}, {0.3f, 0.3f, 0.3f});
  Body(ball)->SetMass(3.0f);
  GameObject* copy = Instantiate(ball, Vector3(2.0f, 4.0f, 0.0f), Quaternion::identity());
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->GetComponent<Rigidbody>(), nullptr);
  EXPECT_EQ(copy->GetComponent<Rigidbody>()->mass(), 3.0f);
  EXPECT_EQ(copy->GetComponent<BoxCollider>()->size(), Vector3(0.3f, 0.3f, 0.3f));
  Steps(150);
  // A box 0.3 high rests with its centre 0.15 above the ground's surface at y 0.
  EXPECT_NEAR(copy->transform()->position().y, 0.15f, 0.03f);
  EXPECT_NEAR(copy->transform()->position().x, 2.0f, 0.05f);
  // The original and its copy make two bodies; the ground does not count as one.
  EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 2u);
}

}  // namespace
}  // namespace eng::test
