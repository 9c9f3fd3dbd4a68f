#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/TrailRenderer.h"
#include "game/level_components/throwing/BulletTrailClear.h"
#include "game/level_components/throwing/GunPoolAmmo.h"
#include "game/level_components/throwing/Gun_Ctr.h"
#include "game/level_components/throwing/Gun_CtrOld.h"
#include "platform/pool/ObjectPool.h"
#include "tests/game/level_components/throwing/ThrowingFixture.h"
#include "tests/support/BulletAllocations.h"

namespace stretchy::test {
namespace {

class GunsTest : public ThrowingFixture {
 protected:
  GunPoolAmmo* MachineGun(int ammo, eng::GameObject* bullet) {
    eng::Transform* muzzle = Point("Muzzle", {0, 0, 0});
    return AddConfigured<GunPoolAmmo>(eng::GameObject::Create("Gun"), [&](GunPoolAmmo& g) {
      g.ammoPrefab = bullet;
      g.spawnPoint = muzzle;
      g.bulletDir = muzzle;
      g.bulletSpeed = 10.0f;
      g.ammoNumber = ammo;
    });
  }
  static int ActiveCount(const GunPoolAmmo& gun) {
    int n = 0;
    for (const auto& b : gun.Magazine()) n += b && b->activeInHierarchy() ? 1 : 0;
    return n;
  }
};

// Start fires the first shot at once; further shots are asked for directly, within one frame.
TEST_F(GunsTest, TheMachineGunWrapsItsMagazineAndReturnsTheBulletHalfAMagazineAhead) {
  struct Case {
    int ammo, shots, current, returned, inFlight;
  };
  for (const Case& c : {Case{10, 1, 1, 6, 1}, Case{10, 5, 5, 0, 5}, Case{10, 10, 0, 5, 5}, Case{10, 13, 3, 8, 5},
                        Case{3, 2, 2, 0, 2}, Case{3, 4, 1, 2, 2}, Case{1, 3, 0, 0, 1}}) {
    SCOPED_TRACE("ammo " + std::to_string(c.ammo) + " shots " + std::to_string(c.shots));
    Fresh();
    GunPoolAmmo* gun = MachineGun(c.ammo, BulletTemplate());
    Step();
    for (int i = 1; i < c.shots; ++i) gun->Fire();
    ASSERT_EQ(static_cast<int>(gun->Magazine().size()), c.ammo);
    EXPECT_EQ(gun->CurrentIndex(), c.current);
    eng::GameObject* current = gun->Magazine()[c.current].Get();
    EXPECT_TRUE(current->activeInHierarchy()) << "the bullet just fired flies";
    ExpectNear(current->GetComponent<eng::Rigidbody>()->velocity(), {10, 0, 0}, 1e-3f, "along the muzzle's right");
    if (c.returned != c.current) {
      EXPECT_FALSE(gun->Magazine()[c.returned]->activeInHierarchy()) << "half a magazine ahead is back in the pool";
    }
    EXPECT_EQ(ActiveCount(*gun), c.inFlight);
  }
}

TEST_F(GunsTest, AMachineGunWithoutAmmunitionSaysSoAndNeverFires) {
  GunPoolAmmo* gun = MachineGun(0, BulletTemplate());
  Step(30);
  EXPECT_TRUE(gun->Magazine().empty());
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "ammoNumber > 0")) << log.Dump();
}

// A level firing for a minute: bullets hit a wall, go back to the pool and come out again.
// No bullet is made after the magazine is loaded and a returning bullet keeps its body and
// shape. All a shot still asks of a heap is Bullet's broadphase entry (a proxy and a tree
// node, through Bullet's allocator hook, which the game serves from its block cache: no
// malloc there); this count takes Bullet's hook away from the cache to see those too.
TEST_F(GunsTest, AMinuteOfPooledMachineGunFireMakesNoBulletsAndAllocatesAFlatAmountPerShot) {
  Wall({8, 0, 0});
  eng::GameObject* bullet = BulletTemplate();
  bullet->AddComponent<eng::TrailRenderer>();
  bullet->AddComponent<BulletTrailClear>();
  GunPoolAmmo* gun = MachineGun(20, bullet);
  Step(120);  // two full turns of the magazine: every bullet has flown and come back
  std::vector<eng::GameObject*> magazine;
  for (const auto& b : gun->Magazine()) magazine.push_back(b.Get());
  const int64_t first = eng::test::AllocationsWithBulletDuring([&] { Step(30 * 60); });
  const int64_t second = eng::test::AllocationsWithBulletDuring([&] { Step(30 * 60); });
  const double perShot = static_cast<double>(first + second) / 600.0;
  std::printf("pooled machine gun: %lld + %lld allocations in 600 shots (%.1f per shot)\n",
              static_cast<long long>(first), static_cast<long long>(second), perShot);
  for (size_t i = 0; i < magazine.size(); ++i) EXPECT_EQ(gun->Magazine()[i].Get(), magazine[i]) << "same bullets";
  EXPECT_EQ(plat::ObjectPool::IdleCount(bullet) + static_cast<size_t>(ActiveCount(*gun)), 20u) << "no copy made";
  EXPECT_NEAR(static_cast<double>(second), static_cast<double>(first), 0.05 * static_cast<double>(first) + 10)
      << "flat, not growing with the shots fired";
  EXPECT_LE(perShot, 2.5) << "the broadphase entry only: a rebuilt body and shape cost a dozen more";
  EXPECT_EQ(ActiveCount(*gun), 10);
}

// The first shot comes half a period after start on the physics clock, a full period in the
// routine form; then one every shootTime. A shot puts the bullet back at the muzzle.
TEST_F(GunsTest, TimedGunsFireOnTheirClocks) {
  struct Case {
    bool old;
    std::vector<float> shots;
  };
  for (const Case& c : {Case{false, {1.0f, 3.0f, 5.0f}}, Case{true, {2.0f, 4.0f, 6.0f}}}) {
    SCOPED_TRACE(c.old ? "Gun_CtrOld" : "Gun_Ctr");
    Fresh();
    eng::Transform* muzzle = Point("Muzzle", {0, 0, 0});
    eng::GameObject* gunGo = eng::GameObject::Create("Gun");
    gunGo->AddComponent<eng::BoxCollider>();
    gunGo->transform()->SetPosition({0, 3, 0});
    auto* gunRb = gunGo->AddComponent<eng::Rigidbody>();
    gunRb->SetUseGravity(false);
    auto setUp = [&](TimedGun& g) {
      g.bulletSpawnPoint = muzzle;
      g.bulletPrefab = BulletTemplate();
      g.shootTime = 2.0f;
      g.bulletSpeed = 10.0f;
      g.recoilForce = 0.1f;
      g.gunRb = gunRb;
    };
    TimedGun* gun = c.old ? static_cast<TimedGun*>(AddConfigured<Gun_CtrOld>(gunGo, setUp))
                          : AddConfigured<Gun_Ctr>(gunGo, setUp);
    std::vector<float> fired;
    float lastX = 1e9f;
    bool wasActive = false;
    while (Now() < 5.5f + (c.old ? 1.0f : 0.0f)) {
      Step();
      eng::GameObject* b = gun->Bullet();
      ASSERT_NE(b, nullptr);
      const float x = b->transform()->position().x;
      if (b->activeInHierarchy() && (!wasActive || x < lastX)) fired.push_back(Now());
      wasActive = b->activeInHierarchy();
      lastX = x;
    }
    // A countdown that fires on the step it reaches 0 adds up to a step (or a frame) per period.
    ASSERT_EQ(fired.size(), c.shots.size());
    for (size_t i = 0; i < fired.size(); ++i) EXPECT_NEAR(fired[i], c.shots[i], 0.06f * (i + 1)) << "shot " << i;
    ExpectNear(gunRb->velocity(), {-3, 0, 0}, 0.05f, "three kicks of -v * recoilForce");
  }
}

TEST_F(GunsTest, ABulletBackInThePoolForgetsItsTrail) {
  eng::GameObject* go = eng::GameObject::Create("Bullet");
  auto* trail = go->AddComponent<eng::TrailRenderer>();
  go->AddComponent<BulletTrailClear>();
  for (int i = 0; i < 5; ++i) {
    go->transform()->SetPosition({i * 0.5f, 0, 0});
    trail->PrepareFrame();
  }
  ASSERT_GT(trail->positionCount(), 0);
  go->SetActive(false);
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
}  // namespace stretchy::test
