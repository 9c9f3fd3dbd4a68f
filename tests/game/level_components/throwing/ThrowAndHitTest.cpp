/*
 * Exercises throwing by hand motion, projectile hits, the timed spawner and the knock-away target
 * in a stepped physics world. Components are configured as they are added, a step lets them start,
 * and then the test moves a hand or launches crates and watches the bodies. Where a component has
 * an Old twin, the same steps run for both, with a fresh world for each case. The last test builds
 * its guns from level text instead of code.
 */
#include <string>

#include "engine/physics/Collider.h"
#include "engine/serialize/SceneFile.h"
#include "game/level_components/throwing/FlyToTargetWhenHit.h"
#include "game/level_components/throwing/GunPoolAmmo.h"
#include "game/level_components/throwing/InstancetiateProjectile.h"
#include "game/level_components/throwing/InstancetiateProjectileOld.h"
#include "game/level_components/throwing/ProjectileHit.h"
#include "game/level_components/throwing/ProjectileHitOld.h"
#include "game/level_components/throwing/ThrowObject.h"
#include "game/level_components/throwing/ThrowProjectile.h"
#include "game/level_components/throwing/ThrowProjectileOld.h"
#include "tests/game/level_components/throwing/ThrowingFixture.h"

namespace stretchy::test {
namespace {

class ThrowAndHitTest : public ThrowingFixture {
 protected:
  // A 0.4 m box held kinematic until thrown.
  eng::GameObject* Knife(eng::Vector3 at, eng::Transform* parent = nullptr) {
    eng::GameObject* go = eng::GameObject::Create("Knife", parent);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
    go->AddComponent<eng::BoxCollider>();
    // The body is added as an ordinary one. It is the throw component that makes it kinematic,
    // which the tests check after the first step.
    go->AddComponent<eng::Rigidbody>();
    return go;
  }
  // A ground slab tagged "Ground" under a board, its top at y = 0.
  eng::GameObject* GroundUnder(eng::Transform* board) {
    eng::GameObject* g = Wall({0, -0.5f, 0}, "Ground");
    g->transform()->SetLocalScale({40, 1, 4});
    // Parenting the slab matters to the sticking test, which expects the knife to end up under the
    // board and not under the slab it touches.
    g->transform()->SetParent(board, true);
    return g;
  }
  // Moves by dx metres and then runs one frame, so the speed seen is dx times 60: 0.5 is 30 m/s
  // and 0.02 is 1.2 m/s.
  void MoveEachFrame(eng::Transform* t, float dx, int frames) {
    for (int i = 0; i < frames; ++i) {
      t->SetPosition(t->position() + eng::Vector3{dx, 0, 0});
      Step();
    }
  }
};

TEST_F(ThrowAndHitTest, ThrowObjectLeavesOnlyOnAFastFlickTowardsMinusX) {
  struct Case {
    float dxPerFrame;
    bool thrown;
  };
  // One case passes and two fail for different reasons: 0.5 is fast enough but goes the wrong way,
  // while -0.02 goes the right way at about 1.2 m/s, below the threshold of 5.
  for (const Case& c : {Case{-0.5f, true}, Case{0.5f, false}, Case{-0.02f, false}}) {
    SCOPED_TRACE(std::to_string(c.dxPerFrame));
    Fresh();
    eng::Transform* hand = Point("Hand", {0, 3, 0});
    eng::GameObject* knife = Knife({0, 3, 0});
    auto* rb = knife->GetComponent<eng::Rigidbody>();
    auto* thrower = AddConfigured<ThrowObject>(knife, [&](ThrowObject& t) {
      t.throwPoint = hand;
      t.forceIsThrow = 5.0f;  // 0.1 m per physics step
      t.throwForce = 20.0f;
      t.projectileRb = rb;
    });
    Step();
    EXPECT_TRUE(rb->isKinematic()) << "held until thrown";
    MoveEachFrame(hand, c.dxPerFrame, 10);
    EXPECT_NE(thrower, nullptr);
    EXPECT_EQ(!rb->isKinematic(), c.thrown);
    if (c.thrown) {
      EXPECT_TRUE(rb->useGravity());
      EXPECT_LT(rb->velocity().x, -1.0f) << "launched the way the hand moved";
    }
  }
}

TEST_F(ThrowAndHitTest, AThrownObjectSpinsUntilItSticksInTheGroundWithoutItsCollider) {
  eng::Transform* board = Point("Board", {0, 0, 0});
  GroundUnder(board);
  eng::Transform* hand = Point("Hand", {0, 2, 0});
  eng::GameObject* knife = Knife({0, 2, 0});
  auto* rb = knife->GetComponent<eng::Rigidbody>();
  AddConfigured<ThrowObject>(knife, [&](ThrowObject& t) {
    t.throwPoint = hand;
    t.projectileRb = rb;
  });
  Step();
  MoveEachFrame(hand, -0.5f, 2);
  ASSERT_FALSE(rb->isKinematic());
  Step(6);
  EXPECT_GT(eng::Quaternion::Angle(knife->transform()->rotation(), eng::Quaternion::identity()), 5.0f) << "spinning";
  // The body turns kinematic again when it lands, so that flag serves as the landing signal. The
  // limit of 180 frames, three seconds, makes a knife that never lands fail here instead of
  // looping on.
  ASSERT_TRUE(StepUntil([&] { return rb->isKinematic(); }, 180)) << "landed";
  Step();
  // The knife becomes a child of the slab's parent, beside the slab.
  EXPECT_EQ(knife->transform()->parent(), board) << "stuck to what it hit";
  EXPECT_EQ(knife->GetComponent<eng::Collider>(), nullptr);
  const eng::Vector3 at = knife->transform()->position();
  Step(30);
  ExpectNear(knife->transform()->position(), at, 1e-4f, "stays where it landed");
}

// Either direction throws, always along throwPoint's right; the projectile leaves the hand.
TEST_F(ThrowAndHitTest, ThrowProjectileTwinsThrowOnFastMotionEitherWayAlongThrowPointsRight) {
  for (bool old : {false, true}) {
    for (float dx : {-0.5f, 0.5f}) {
      SCOPED_TRACE(std::string(old ? "Old " : "") + std::to_string(dx));
      Fresh();
      // The 30 degree tilt separates the aim from the hand's motion, which is purely along x. The
      // expected velocity is about (6.9, 4, 0) whichever way the hand moves.
      eng::Transform* aim = Point("Aim", {0, 0, 0}, 30.0f);
      eng::Transform* hand = Point("Hand", {0, 3, 0});
      // The knife is a child of the hand, so moving the hand carries it along. A throw has to
      // detach it, or the hand would go on dragging it in flight.
      eng::GameObject* knife = Knife({0, 3, 0}, hand);
      auto setUp = [&](ThrowProjectileBase& t) {
        t.throwPoint = aim;
        t.forceIsThrow = 5.0f;
        t.throwForce = 8.0f;
      };
      if (old) AddConfigured<ThrowProjectileOld>(knife, setUp);
      else AddConfigured<ThrowProjectile>(knife, setUp);
      auto* rb = knife->GetComponent<eng::Rigidbody>();
      Step();
      ASSERT_TRUE(rb->isKinematic());
      // This is 0.01 m per frame, about 0.6 m/s against a threshold of 5. The single frame of 0.5
      // m that follows is about 30 m/s.
      MoveEachFrame(hand, dx * 0.02f, 5);
      EXPECT_TRUE(rb->isKinematic()) << "slow motion keeps it in hand";
      MoveEachFrame(hand, dx, 1);
      ASSERT_FALSE(rb->isKinematic());
      EXPECT_EQ(knife->transform()->parent(), nullptr);
      ExpectNear(rb->velocity(), aim->right() * 8.0f, 0.3f, "along the aim");
    }
  }
}

TEST_F(ThrowAndHitTest, ProjectilesThatMeetSwitchEachOtherOff) {
  for (bool old : {false, true}) {
    for (const char* tag : {"Projectile", "Untagged"}) {
      SCOPED_TRACE(std::string(old ? "Old " : "") + tag);
      Fresh();
      eng::GameObject* a = Crate("Projectile");
      eng::GameObject* b = Crate(tag);
      // Only the first crate carries the component, yet both must go inactive, so one side handles
      // the pair. The other crate's tag decides whether anything happens at all.
      if (old) a->AddComponent<ProjectileHitOld>();
      else a->AddComponent<ProjectileHit>();
      // The crates start 4 m apart and close at 10 m/s, so they meet within 0.4 s, well inside the
      // 40 frames that follow.
      Launch(a, {-2, 0, 0}, {5, 0, 0});
      Launch(b, {2, 0, 0}, {-5, 0, 0});
      Step(40);
      const bool hit = std::string(tag) == "Projectile";
      EXPECT_EQ(a->activeSelf(), !hit);
      EXPECT_EQ(b->activeSelf(), !hit);
      if (hit) {
        EXPECT_EQ(log.Contains(eng::LogType::Log, "hit projectile"), !old);
      }
      // Emptied so that a hit message from this case cannot be mistaken for one from the next.
      log.Clear();
    }
  }
}

TEST_F(ThrowAndHitTest, TheSpawnerMakesACopyOnTheFirstFrameAndEverySpawnTime) {
  for (bool old : {false, true}) {
    SCOPED_TRACE(old ? "Old" : "new");
    Fresh();
    eng::GameObject* prefab = BulletTemplate("Dart");
    prefab->transform()->SetPosition({1, 2, 0});
    eng::Transform* parent = Point("Rack", {5, 0, 0});
    auto setUp = [&](InstancetiateProjectile& s) {
      s.projectilePrefabs = prefab;
      s.parentTrans = parent;
      s.spawnTime = 0.5f;
    };
    if (old) AddConfigured<InstancetiateProjectileOld>(eng::GameObject::Create("Spawner"), setUp);
    else AddConfigured<InstancetiateProjectile>(eng::GameObject::Create("Spawner"), setUp);
    Step();
    ASSERT_EQ(parent->childCount(), 1);
    eng::GameObject* first = parent->GetChild(0)->gameObject();
    // The template is inactive, so the spawner has to switch its copy on.
    EXPECT_TRUE(first->activeSelf());
    // The template's position is taken relative to the rack: (1, 2, 0) under a parent at (5, 0, 0)
    // puts the copy at (6, 2, 0) in the world.
    ExpectNear(first->transform()->localPosition(), {1, 2, 0}, 1e-4f, "the template's local placement");
    ASSERT_TRUE(StepUntil([&] { return parent->childCount() == 2; }, 60));
    EXPECT_NEAR(Now(), 0.5f, 2.5f / 60.0f) << "the countdown runs out within a frame or two of spawnTime";
    // 32 frames are a little over one spawnTime of 30 frames, enough for a third copy but not a
    // fourth.
    Step(32);
    EXPECT_EQ(parent->childCount(), 3);
  }
}

// Hits wear the toughness down by the target's own speed as they land; the first fall below 0
// releases the bodies, sends the first towards the target point and counts once.
TEST_F(ThrowAndHitTest, AKnockAwayTargetYieldsOnceWhenItsToughnessRunsOut) {
  MakeManagers();
  TallyLevel* level = Tally();
  eng::GameObject* target = Crate();
  target->GetComponent<eng::Rigidbody>()->SetPosition({0, 0, 0});
  target->transform()->SetPosition({0, 0, 0});
  eng::GameObject* lid = Crate();
  // The lid stands 6 m above, out of the darts' path, so only the target's release can free it. As
  // the sole entry in kinematicRbs it is also the first body, the one sent flying.
  auto* lidRb = lid->GetComponent<eng::Rigidbody>();
  lidRb->SetIsKinematic(true);
  lidRb->SetPosition({0, 6, 0});
  eng::Transform* away = Point("Away", {0, 0, 10});
  auto* fly = AddConfigured<FlyToTargetWhenHit>(target, [&](FlyToTargetWhenHit& f) {
    f.kinematicRbs.push_back(lidRb);
    f.forceHandle = 5.0f;
    f.flyForce = 10.0f;
    f.targetTransf = away;
    f.collisionTag = "Projectile";
  });
  Step();
  float before = fly->forceHandle;
  int hits = 0;
  // The cap of 20 hits ends the loop if the target never yields, and the assertion after it then
  // reports the failure.
  while (lidRb->isKinematic() && hits < 20) {
    eng::GameObject* dart = Crate("Projectile");
    eng::Vector3 at = target->transform()->position();
    // From 1.5 m away at 6 m/s the dart arrives within 0.25 s, or 15 frames, so the 20 frames that
    // follow contain the hit.
    Launch(dart, at + eng::Vector3{-1.5f, 0, 0}, {6, 0, 0});
    Step(20);
    ++hits;
    EXPECT_LT(fly->forceHandle, before) << "each hit wears it down";
    before = fly->forceHandle;
    eng::Object::Destroy(dart);
    Step();
    // The hit has pushed the target, and its own speed is what wears the toughness down. Stopping
    // it and putting it back lets each dart meet the same situation.
    auto* rb = target->GetComponent<eng::Rigidbody>();
    rb->SetVelocity({0, 0, 0});
    rb->SetPosition({0, 0, 0});
  }
  ASSERT_FALSE(lidRb->isKinematic()) << "yielded after " << hits << " hits";
  EXPECT_LT(fly->forceHandle, 0.0f);
  // Darts fly along x and gravity pulls along y, so speed along z can only come from the throw
  // towards Away at z = 10.
  EXPECT_GT(lidRb->velocity().z, 5.0f) << "the first body flies to the target point";
  EXPECT_EQ(level->Counted(), 1);
  eng::GameObject* more = Crate("Projectile");
  Launch(more, target->transform()->position() + eng::Vector3{-1.5f, 0, 0}, {6, 0, 0});
  Step(20);
  EXPECT_EQ(level->Counted(), 1) << "never again";
}

// Level files name every field, private ones included.
TEST_F(ThrowAndHitTest, ALevelFileWiresAGunAndATarget) {
  // Objects point at each other by id through "ref". Both guns share the inactive bullet as their
  // template and the same muzzle.
  const char* scene = R"({"objects": [
    {"id": 1, "name": "Bullet", "tag": "Projectile", "active": false,
     "components": [{"type": "SphereCollider", "radius": 0.1}, {"type": "Rigidbody", "useGravity": false}]},
    {"id": 2, "name": "Muzzle", "transform": {"position": [0, 1, 0]}},
    {"name": "Gun", "components": [{"type": "GunPoolAmmo", "ammoPrefab": {"ref": 1}, "spawnPoint": {"ref": 2},
      "bulletDir": {"ref": 2}, "bulletSpeed": 12, "ammoNumber": 6, "reloadTime": 1}]},
    {"name": "Pistol", "components": [{"type": "Gun_CtrOld", "bulletPrefab": {"ref": 1}, "bulletSpawnPoint": {"ref": 2},
      "initplace": {"ref": 2}, "shootTime": 1}]}
  ]})";
  std::string error;
  auto roots = eng::LoadObjectsText(scene, "guns.json", error);
  ASSERT_TRUE(error.empty()) << error;
  Step();
  auto* gun = eng::GameObject::Find("Gun")->GetComponent<GunPoolAmmo>();
  ASSERT_EQ(gun->Magazine().size(), 6u);
  // The step above starts the gun, which fires its first shot at once from index 1, not 0. The
  // muzzle is not rotated, so its right is plain x and the velocity is bulletSpeed, 12.
  ExpectNear(gun->Magazine()[1]->GetComponent<eng::Rigidbody>()->velocity(), {12, 0, 0}, 1e-3f, "fired");
}

}  // namespace
}  // namespace stretchy::test
