// Bodies: kinematic switching, forces, frozen axes, bodies added at run time.
#include "engine/physics/ForceMode.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Ref.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace eng::test {
namespace {

// Drops, pushes and reconfigures bodies, then compares pose and speed with simple mechanics at
// 0.02 s per step. The usual pattern is to build boxes, add a body, change a setting, step and
// check; settings are changed both before the first step and in mid-run. A collider without a body
// acts as static geometry, so the point at which Body is called matters. ForceModes runs one push
// per table row. Tests that run several scenes clear the world or destroy their objects in
// between, so that one scene cannot touch the next.
class Bodies : public PhysicsFixture {};

TEST_F(Bodies, KinematicSwitchKeepsPoseFollowsTransformAndPushes) {
  Ground();
  GameObject* box = Box("Box", {0.0f, 3.0f, 0.0f});
  Rigidbody* rb = Body(box);
  // After 0.2 s the box is still in the air and falling, so the switch has a real speed to cancel.
  Steps(10);
  const Vector3 held = box->transform()->position();
  rb->SetIsKinematic(true);
  Steps(20);
  EXPECT_EQ(box->transform()->position(), held) << "kinematic: gravity no longer moves it";
  EXPECT_EQ(rb->velocity(), Vector3::zero());

  // Moved by its transform, it sweeps a dynamic ball out of its way.
  GameObject* ball = Box("Ball", {1.2f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.5f});
  Rigidbody* ballBody = Body(ball);
  box->transform()->SetPosition({0.0f, 0.5f, 0.0f});
  Steps(5);
  for (int i = 0; i < 20; ++i) {
    // 20 moves of 0.05 m carry the box 1 m, so its right face ends at x = 1.5. A ball of half
    // width 0.25 pushed ahead of it must then be centred at about 1.75 or beyond, hence the 1.7
    // below.
    box->transform()->Translate({0.05f, 0.0f, 0.0f}, Space::World);
    Steps(1);
  }
  EXPECT_NEAR(box->transform()->position().x, 1.0f, 1e-4f);
  EXPECT_GT(ball->transform()->position().x, 1.7f) << "pushed ahead of the kinematic box";
  EXPECT_GT(ballBody->velocity().x, 0.1f);

  // Back to dynamic: it starts at rest where it is and falls again.
  box->transform()->SetPosition({-3.0f, 3.0f, 0.0f});
  Steps(1);
  rb->SetIsKinematic(false);
  EXPECT_EQ(box->transform()->position(), Vector3(-3.0f, 3.0f, 0.0f));
  // The hand-made jump of several metres must not be left over as speed once the body is dynamic.
  EXPECT_EQ(rb->velocity(), Vector3::zero());
  // Bullet updates velocity before position, so ten steps fall about 9.81 · 0.02² · 55 = 0.216 m.
  // That is only just past the 0.2 m asked for, so fewer steps would not do.
  Steps(10);
  EXPECT_LT(box->transform()->position().y, 2.8f);
}

TEST_F(Bodies, KinematicMovePositionArrivesAfterOneStep) {
  GameObject* box = Box("Box", {0.0f, 0.0f, 0.0f});
  Rigidbody* rb = Body(box);
  rb->SetIsKinematic(true);
  rb->MovePosition({1.0f, 2.0f, 3.0f});
  rb->MoveRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
  EXPECT_EQ(box->transform()->position(), Vector3::zero()) << "the move happens in the next step";
  Steps(1);
  EXPECT_EQ(box->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_LT(Quaternion::Angle(box->transform()->rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f)), 0.01f);
  // The move is √(1 + 4 + 9) = 3.74 m long and takes one step of 0.02 s, so the speed is about 187
  // m/s.
  EXPECT_NEAR(rb->velocity().magnitude(), std::sqrt(14.0f) / kStep, 1e-2f) << "the velocity that took it there";
}

// One step after a push of 1 (no gravity, no drag) on a 2 kg body.
struct ForceCase {
  ForceMode mode;
  float expectedSpeed;
};

class ForceModes : public PhysicsFixture, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityAsTheirUnitsSay) {
  GameObject* box = Box("Box", {0.0f, 0.0f, 0.0f});
  Rigidbody* rb = Body(box);
  // A mass other than 1 separates the modes that divide by it from those that do not.
  rb->SetMass(2.0f);
  rb->SetUseGravity(false);
  rb->AddForce({1.0f, 0.0f, 0.0f}, GetParam().mode);
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-4f);
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-4f) << "a push lasts one step";
}

// Force gives 1 / 2 · 0.02 = 0.01 and Impulse 1 / 2 = 0.5; Acceleration gives 1 · 0.02 and
// VelocityChange 1, both without regard to mass.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.02f / 2.0f},
                                           ForceCase{ForceMode::Acceleration, 0.02f},
                                           ForceCase{ForceMode::Impulse, 0.5f},
                                           ForceCase{ForceMode::VelocityChange, 1.0f}));

TEST_F(Bodies, TorqueVelocityChangeIgnoresInertiaAndDragSlows) {
  // Three different side lengths give the box a different inertia about each axis, so a result of
  // exactly 2 rad/s shows that inertia played no part.
  GameObject* box = Box("Box", {0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 3.0f});
  Rigidbody* rb = Body(box);
  rb->SetUseGravity(false);
  rb->SetAngularDrag(0.0f);
  rb->AddTorque({0.0f, 2.0f, 0.0f}, ForceMode::VelocityChange);
  Steps(1);
  EXPECT_NEAR(rb->angularVelocity().y, 2.0f, 1e-3f);
  rb->SetDrag(1.0f);
  rb->SetVelocity({10.0f, 0.0f, 0.0f});
  Steps(1);
  // This gives 9.8039. The tolerance is tight enough to tell it from v · (1 - drag · dt), which
  // would give 9.8.
  EXPECT_NEAR(rb->velocity().x, 10.0f / (1.0f + 1.0f * kStep), 1e-3f) << "drag: v / (1 + drag·dt) per step";
}

TEST_F(Bodies, FrozenAxesDoNotMove) {
  GameObject* box = Box("Box", {0.0f, 2.0f, 0.0f});
  Rigidbody* rb = Body(box);
  rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  rb->AddForce({3.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
  rb->AddTorque({1.0f, 1.0f, 1.0f}, ForceMode::VelocityChange);
  Steps(20);
  EXPECT_NEAR(box->transform()->position().y, 2.0f, 1e-5f) << "gravity cannot pull along a frozen axis";
  // 3 m/s for 0.4 s is 1.2 m: the axis that is not frozen moves freely.
  EXPECT_GT(box->transform()->position().x, 1.0f);
  EXPECT_LT(Quaternion::Angle(box->transform()->rotation(), Quaternion::identity()), 0.01f);
}

TEST_F(Bodies, BodyAddedAtRunTimeWorksAtOnceAndTakesItsColliders) {
  Ground();
  GameObject* crate = Box("Crate", {0.0f, 2.0f, 0.0f});
  // The lid's underside is at 2.5, level with the top of the crate. It has no body of its own, so
  // it goes along with the crate's.
  Box("Lid", {0.0f, 2.6f, 0.0f}, {1.0f, 0.2f, 1.0f}, crate->transform());
  Steps(5);
  EXPECT_EQ(crate->transform()->position().y, 2.0f) << "static until it has a body";
  Rigidbody* rb = Body(crate);
  // One step at 5 m/s is 0.1 m, a little less with gravity, so passing 2.05 shows that the new
  // body moved in its very first step.
  rb->SetVelocity({0.0f, 5.0f, 0.0f});
  Steps(1);
  EXPECT_GT(crate->transform()->position().y, 2.05f);
  EXPECT_GT(rb->centerOfMass().y, 0.0f) << "the lid on the child counts in the body";
  Steps(120);
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f) << "landed on the ground";
  // The lid keeps its 0.6 m above the crate's centre: 0.5 + 0.6 = 1.1.
  EXPECT_NEAR(crate->transform()->Find("Lid")->position().y, 1.1f, 0.05f);
}

TEST_F(Bodies, ScaledTransformScalesTheShape) {
  Ground();
  GameObject* box = Box("Box", {0.0f, 3.0f, 0.0f});
  box->transform()->SetLocalScale({1.0f, 2.0f, 1.0f});
  Body(box);
  Steps(150);
  EXPECT_NEAR(box->transform()->position().y, 1.0f, 0.05f) << "a 2 m tall box rests with its centre at 1 m";
  box->transform()->SetLocalScale({1.0f, 4.0f, 1.0f});  // grows while resting
  // Growing to 4 m about its centre at 1 m puts the lower end a metre into the ground; the contact
  // has to push the box up until the centre is at 2 m.
  Steps(150);
  EXPECT_NEAR(box->transform()->position().y, 2.0f, 0.05f);
}

TEST_F(Bodies, MaterialsBounceAndSlide) {
  GameObject* ground = Ground();
  GameObject* ball = Box("Ball", {0.0f, 2.5f, 0.0f}, {0.5f, 0.5f, 0.5f});
  ball->GetComponent<BoxCollider>()->SetBounciness(1.0f);
  ground->GetComponent<BoxCollider>()->SetBounciness(1.0f);
  Rigidbody* rb = Body(ball);
  float best = 0.0f;
  bool landed = false;
  for (int i = 0; i < 200; ++i) {
    Steps(1);
    // Once set, this stays set. Heights count only after the first upward speed, or the starting
    // height of 2.5 would pass as the bounce.
    landed = landed || rb->velocity().y > 0.0f;
    if (landed) best = std::max(best, ball->transform()->position().y);
  }
  EXPECT_GT(best, 1.8f) << "a fully bouncy pair gives back most of the height";

  // Sliding: no friction keeps the speed, full friction stops it.
  auto slide = [&](float friction) {
    World::Reset();
    GameObject* g = Ground();
    g->GetComponent<BoxCollider>()->SetFriction(friction);
    GameObject* b = Box("Slider", {0.0f, 0.5f, 0.0f});
    b->GetComponent<BoxCollider>()->SetFriction(friction);
    Rigidbody* r = Body(b);
    // Lets the slider settle into contact before it is pushed, so that friction acts from the
    // start.
    Steps(5);
    r->SetVelocity({3.0f, 0.0f, 0.0f});
    Steps(25);
    return r->velocity().x;
  };
  EXPECT_GT(slide(0.0f), 2.9f);
  // Friction 1 can take off 9.81 m/s each second, so 3 m/s is gone in about 0.31 s, within the 0.5
  // s stepped.
  EXPECT_LT(slide(1.0f), 0.1f);
}

// Default materials meet through Bullet's own combining, any other through ours: one bouncy
// side (on the body itself or on a child collider of it) is enough for a bounce, and two
// default sides slide with the default friction.
TEST_F(Bodies, OneCustomMaterialDecidesThePair) {
  PhysicMaterial bouncy;
  bouncy.bounciness = 1.0f;
  // Maximum lets the pair take the bounciness of 1 whatever value the other side has.
  bouncy.bounceCombine = PhysicMaterialCombine::Maximum;
  struct Case {
    const char* what;
    bool onBall, onChild, onGround;
    bool bounces;
  };
  for (const Case& c : {Case{"both default", false, false, false, false}, Case{"bouncy ball", true, false, false, true},
                        Case{"bouncy child", false, true, false, true}, Case{"bouncy ground", false, false, true, true}}) {
    SCOPED_TRACE(c.what);
    World::Reset();
    GameObject* ground = Ground();
    GameObject* ball = Box("Ball", {0.0f, 2.5f, 0.0f}, {0.5f, 0.5f, 0.5f});
    // The foot under the ball is what meets the ground when it has one.
    GameObject* foot = c.onChild ? Box("Foot", {0.0f, 2.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, ball->transform()) : nullptr;
    Rigidbody* rb = Body(ball);
    // The materials are set after this step, on a body already being simulated, so the change must
    // reach live shapes.
    Steps(1);
    if (c.onBall) ball->GetComponent<BoxCollider>()->SetMaterial(bouncy);
    if (foot) foot->GetComponent<BoxCollider>()->SetMaterial(bouncy);
    if (c.onGround) ground->GetComponent<BoxCollider>()->SetMaterial(bouncy);
    float best = 0.0f;
    bool landed = false;
    for (int i = 0; i < 150; ++i) {
      Steps(1);
      // The small threshold keeps contact jitter from counting as a bounce. In a dead drop that
      // never passes it, best stays 0, which also meets the upper bound below.
      landed = landed || rb->velocity().y > 0.05f;
      if (landed) best = std::max(best, ball->transform()->position().y);
    }
    if (c.bounces)
      EXPECT_GT(best, 1.8f);
    else
      EXPECT_LT(best, 0.5f) << "a dead drop rests at 0.25 m";
  }
  World::Reset();
  Ground();
  GameObject* slider = Box("Slider", {0.0f, 0.5f, 0.0f});
  Rigidbody* r = Body(slider);
  Steps(5);
  r->SetVelocity({3.0f, 0.0f, 0.0f});
  Steps(10);
  // Ten steps are 0.2 s, so friction takes off 0.6 · 9.81 · 0.2, about 1.18 m/s, and some 1.82 m/s
  // is left.
  EXPECT_NEAR(r->velocity().x, 3.0f - 0.6f * 9.81f * 0.2f, 0.25f) << "friction 0.6 between default materials";
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

TEST_F(Bodies, NestedBodiesMoveOnTheirOwn) {
  // A body under another body (an arm chain, a ragdoll): the parent falling does not drag it.
  // The bodies are added children first, so nothing depends on the order they joined in.
  GameObject* parent = Box("Parent", {0.0f, 5.0f, 0.0f});
  GameObject* child = Box("Child", {3.0f, 5.0f, 0.0f}, Vector3::one(), parent->transform());
  GameObject* grandchild = Box("Grandchild", {6.0f, 5.0f, 0.0f}, Vector3::one(), child->transform());
  Body(grandchild)->SetUseGravity(false);
  Body(child)->SetUseGravity(false);
  Body(parent);
  Steps(30);
  EXPECT_LT(parent->transform()->position().y, 3.5f);
  // Exact equality is meant: with gravity off and no contact, even a tiny shift would mean that
  // the parent's fall had leaked into the child.
  EXPECT_EQ(child->transform()->position(), Vector3(3.0f, 5.0f, 0.0f));
  EXPECT_EQ(grandchild->transform()->position(), Vector3(6.0f, 5.0f, 0.0f));
  // Moving the parent by hand still carries its children, as transforms do.
  parent->transform()->SetPosition({0.0f, 10.0f, 0.0f});
  // While the parent fell about 1.8 m, the child's offset above it grew by as much. Lifting the
  // parent to 10 therefore puts the child near 11.8, not at 10.
  const Vector3 carried = child->transform()->position();
  EXPECT_GT(carried.y, 10.0f);
  Steps(1);
  EXPECT_LT(Vector3::Distance(child->transform()->position(), carried), 1e-4f);
  // The body itself must have taken the carried pose; otherwise a later step could write its old
  // position back to the transform.
  EXPECT_LT(Vector3::Distance(child->GetComponent<Rigidbody>()->position(), carried), 1e-4f);
}

}  // namespace
}  // namespace eng::test


namespace eng::test {
namespace {

TEST_F(Bodies, RemovedBodyLeavesStaticGeometryAndReparentedCollidersJoinBodies) {
  Ground();
  GameObject* shelf = Box("Shelf", {0.0f, 2.0f, 0.0f}, {2.0f, 0.2f, 2.0f});
  Rigidbody* shelfBody = Body(shelf);
  shelfBody->SetIsKinematic(true);
  // Destroys the body component only; the shelf object and its collider stay.
  Object::Destroy(shelfBody);
  Steps(1);
  GameObject* cup = Box("Cup", {0.0f, 3.0f, 0.0f}, {0.3f, 0.3f, 0.3f});
  Body(cup);
  Steps(100);
  // The shelf's top is at 2.1 and the cup is 0.15 from centre to base, which makes 2.25.
  EXPECT_NEAR(cup->transform()->position().y, 2.25f, 0.03f) << "the shelf is static geometry now";

  // A static collider put under a body becomes part of it.
  GameObject* tray = Box("Tray", {4.0f, 1.0f, 0.0f});
  Body(tray)->SetUseGravity(false);
  GameObject* handle = Box("Handle", {4.0f, 1.0f, 3.0f}, {0.2f, 0.2f, 0.2f});
  handle->transform()->SetParent(tray->transform());
  Steps(1);
  // The tray is centred on its own origin, so only the handle at z = 3 can shift the centre of
  // mass that way.
  EXPECT_GT(tray->GetComponent<Rigidbody>()->centerOfMass().z, 0.0f);
  tray->GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, -1.0f});
  Steps(10);
  EXPECT_NEAR(handle->transform()->position().z, 2.8f, 0.01f) << "it moves with the body";
}

TEST_F(Bodies, ConvexMeshBodyRestsOnItsHull) {
  Ground();
  auto tetra = std::make_shared<CollisionMesh>();
  // Three of the corners lie in y = 0, the plane of the rock's origin, so on that face it rests
  // with its position at y = 0.
  tetra->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
  tetra->triangles = {0, 1, 2, 0, 1, 3, 0, 2, 3, 1, 2, 3};
  GameObject* rock = GameObject::Create("Rock");
  rock->transform()->SetPosition({0.0f, 2.0f, 0.0f});
  auto* mesh = rock->AddComponent<MeshCollider>();
  mesh->SetSharedMesh(tetra);  // concave by default: on a moving body its hull is used
  Body(rock);
  Steps(150);
  EXPECT_TRUE(log.Contains(LogType::Warning, "convex hull is used instead"));
  EXPECT_NEAR(rock->transform()->position().y, 0.0f, 0.05f) << "resting on its flat face";
}

// A body asleep on static geometry wakes when that geometry moves, shrinks or goes away.
TEST_F(Bodies, SleepingBodyWakesWhenItsStaticSupportChanges) {
  struct Case {
    const char* what;
    void (*change)(GameObject* floor);
  } cases[] = {
      {"moved down", [](GameObject* f) { f->transform()->SetPosition({0, -1.5f, 0}); }},
      {"shrunk", [](GameObject* f) { f->transform()->SetLocalScale({1, 0.2f, 1}); }},
      {"disabled", [](GameObject* f) { f->GetComponent<BoxCollider>()->SetEnabled(false); }},
      {"destroyed", [](GameObject* f) { Object::Destroy(f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* floor = Box("Floor", {0, -0.5f, 0}, {4, 1, 4});
    // The "destroyed" case removes the floor itself, so the cleanup below needs a reference that
    // can tell whether the object still exists; the raw pointer cannot.
    Ref<GameObject> floorRef = floor;
    GameObject* crate = Box("Crate", {0, 0.5f, 0});
    Rigidbody* rb = Body(crate);
    Steps(200);
    // The crate must really be asleep, or its fall would say nothing about waking.
    ASSERT_TRUE(rb->IsSleeping());
    c.change(floor);
    Steps(30);
    // The limit fits the shortest drop: a floor shrunk to 0.2 m has its top at -0.4, so the crate
    // comes to rest at 0.1.
    EXPECT_LT(crate->transform()->position().y, 0.2f) << "the crate falls";
    Object::Destroy(crate);
    if (floorRef) Object::Destroy(floorRef.Get());
    // One step with the old crate and floor destroyed, before the next case builds its own in the
    // same place.
    Steps(1);
  }
}

}  // namespace
}  // namespace eng::test
