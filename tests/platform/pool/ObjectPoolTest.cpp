// Preload, spawn, despawn and reuse; objects the pool did not make; pooled bodies.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "platform/pool/ObjectPool.h"
#include "tests/support/EngineFixture.h"

namespace plat::test {
namespace {

using eng::GameObject;
using eng::Quaternion;
using eng::Vector3;

// Counts lifecycle calls in statics shared by all instances, so a test reads the total over the
// copies without holding each one. The totals outlive a test, which is why SetUp clears them.
class Life : public eng::MonoBehaviour {
 public:
  static inline int awakes = 0, enables = 0, disables = 0;
  void Awake() override { ++awakes; }
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
  ENG_REFLECT(Life, eng::MonoBehaviour);
};
ENG_REGISTER(Life);

class Pooling : public eng::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Life::awakes = Life::enables = Life::disables = 0;
    bullet = GameObject::Create("Bullet");
    // A placement other than zero lets a test tell the template's own local position from a
    // default one.
    bullet->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
    bullet->AddComponent<Life>();
    bullet->SetActive(false);  // a template waiting in the scene, as level designers leave them
    // Cleared again because building the template and switching it off can raise the counts; from
    // here on they cover only what the pool's copies do.
    Life::awakes = Life::enables = Life::disables = 0;
  }
  GameObject* bullet = nullptr;
};

TEST_F(Pooling, PreloadedCopiesAreReusedAndWakeOnFirstSpawn) {
  ObjectPool::Preload(bullet, 3);
  EXPECT_EQ(ObjectPool::IdleCount(bullet), 3u);
  EXPECT_EQ(Life::awakes, 0) << "idle copies sleep until spawned";
  GameObject* parent = GameObject::Create("Gun");
  // The parent is away from the origin on purpose: a spawn position taken as local would end up at
  // x = 6 instead of 1.
  parent->transform()->SetPosition({5.0f, 0.0f, 0.0f});
  GameObject* a = ObjectPool::Spawn(bullet, Vector3(1.0f, 2.0f, 3.0f), Quaternion::Euler(0.0f, 90.0f, 0.0f), parent->transform());
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(a->transform()->parent(), parent->transform());
  EXPECT_EQ(a->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_LT(Quaternion::Angle(a->transform()->rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f)), 0.01f);
  EXPECT_EQ(a->name(), "Bullet");
  EXPECT_TRUE(ObjectPool::Owns(a));
  // One of the three preloaded copies is out.
  EXPECT_EQ(ObjectPool::IdleCount(bullet), 2u);
  EXPECT_EQ(Life::awakes, 1);
  EXPECT_EQ(Life::enables, 1);

  ObjectPool::Despawn(a);
  EXPECT_FALSE(a->activeInHierarchy());
  EXPECT_EQ(Life::disables, 1);
  EXPECT_EQ(ObjectPool::IdleCount(bullet), 3u);
  ObjectPool::Despawn(a);  // twice is harmless
  // A second entry for the same copy would make this 4, and two later spawns could then be given
  // one object.
  EXPECT_EQ(ObjectPool::IdleCount(bullet), 3u);

  GameObject* again = ObjectPool::Spawn(bullet, Vector3::zero(), Quaternion::identity());
  EXPECT_EQ(again, a) << "the last one back is the first out";
  // No parent was passed this time, so the copy must not remain under the gun or wherever the pool
  // keeps idle ones.
  EXPECT_EQ(again->transform()->parent(), nullptr);
  EXPECT_EQ(Life::awakes, 1) << "a reused copy does not wake twice";
  EXPECT_EQ(Life::enables, 2);
  // Two copies are idle at this point, so the first two spawns wake those and the other two make
  // new ones. Awakes go from 1 to 1 + 2 + 2 = 5.
  for (int i = 0; i < 4; ++i) ObjectPool::Spawn(bullet, Vector3::zero(), Quaternion::identity());
  EXPECT_EQ(ObjectPool::IdleCount(bullet), 0u) << "an empty pool makes new copies";
  EXPECT_EQ(Life::awakes, 5);
  EXPECT_FALSE(bullet->activeSelf()) << "the template itself is never handed out";
}

TEST_F(Pooling, InactiveSpawnAndTemplateLocalPlacement) {
  GameObject* head = GameObject::Create("Head");
  head->transform()->SetPosition({0.0f, 2.0f, 0.0f});
  // The false asks for a copy that stays switched off, so the caller can set it up before
  // SetActive wakes it.
  GameObject* mask = ObjectPool::Spawn(bullet, head->transform(), false);
  ASSERT_NE(mask, nullptr);
  EXPECT_FALSE(mask->activeSelf());
  EXPECT_EQ(Life::awakes, 0);
  EXPECT_EQ(mask->transform()->localPosition(), Vector3(0.0f, 0.0f, 1.0f)) << "the template's local placement";
  // The head's height of 2 plus the template's local z of 1.
  EXPECT_EQ(mask->transform()->position(), Vector3(0.0f, 2.0f, 1.0f));
  mask->SetActive(true);
  EXPECT_EQ(Life::awakes, 1);
}

TEST_F(Pooling, DespawningAnObjectThePoolDidNotMakeOnlySwitchesItOff) {
  GameObject* stranger = GameObject::Create("Stranger");
  ObjectPool::Despawn(stranger);
  EXPECT_FALSE(stranger->activeSelf());
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "POOL: 'Stranger' was not made by the pool"));
  // The template counts as a stranger as well. Had it been taken in as an idle copy, a later Spawn
  // could hand out the template itself, so the idle count must stay at 0.
  ObjectPool::Despawn(bullet);  // the template itself, as some spawners hand it back
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "POOL: 'Bullet' was not made by the pool"));
  EXPECT_EQ(ObjectPool::IdleCount(bullet), 0u);
  EXPECT_FALSE(ObjectPool::Owns(stranger));
  // A null template gives back null and an error in the log. The cast gives the bare nullptr a
  // pointer type.
  EXPECT_EQ(ObjectPool::Spawn(static_cast<GameObject*>(nullptr), Vector3::zero(), Quaternion::identity()), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "POOL: Spawn and Preload need a template object"));
}

TEST_F(Pooling, DestroyedIdleCopiesAreSkipped) {
  ObjectPool::Preload(bullet, 2);
  GameObject* a = ObjectPool::Spawn(bullet, Vector3::zero(), Quaternion::identity());
  ObjectPool::Despawn(a);
  // This copy was the last one back and so would be the next one out. The frame after Destroy lets
  // the destruction finish, and Spawn must then pass over the dead entry and return a live copy.
  eng::Object::Destroy(a);
  Step();
  GameObject* b = ObjectPool::Spawn(bullet, Vector3::zero(), Quaternion::identity());
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->activeInHierarchy());
}

TEST_F(Pooling, PooledBodiesTeleportAndFlyAgain) {
  bullet->AddComponent<eng::BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
  auto* rb = bullet->AddComponent<eng::Rigidbody>();
  // Without gravity the set velocity alone moves the body, so the distances below are plain speed
  // times time.
  rb->SetUseGravity(false);
  GameObject* shot = ObjectPool::Spawn(bullet, Vector3(0.0f, 5.0f, 0.0f), Quaternion::identity());
  ASSERT_NE(shot, nullptr);
  auto* body = shot->GetComponent<eng::Rigidbody>();
  ASSERT_NE(body, nullptr);
  body->SetVelocity({10.0f, 0.0f, 0.0f});
  Step(30, 0.02f);
  // 30 steps of 0.02 s at 10 m/s make 6 m.
  EXPECT_NEAR(shot->transform()->position().x, 6.0f, 0.01f);
  ObjectPool::Despawn(shot);
  Step(5, 0.02f);
  GameObject* again = ObjectPool::Spawn(bullet, Vector3(0.0f, 1.0f, 0.0f), Quaternion::identity());
  // The body pointer fetched earlier is used again below, which is valid only because the same
  // object came back.
  ASSERT_EQ(again, shot);
  body->SetIsKinematic(true);  // reset it: kinematic and back clears its motion
  body->SetIsKinematic(false);
  body->SetVelocity({0.0f, 0.0f, 5.0f});
  Step(10, 0.02f);
  // Left over motion from the first flight would show here: 10 m/s over 0.2 s would carry x to 2.
  EXPECT_NEAR(again->transform()->position().x, 0.0f, 1e-3f);
  // 10 steps of 0.02 s at 5 m/s make 1 m.
  EXPECT_NEAR(again->transform()->position().z, 1.0f, 0.01f);
  // Still at the height of the second spawn, not at the 5 of the first one.
  EXPECT_NEAR(again->transform()->position().y, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace plat::test

namespace plat::test {
namespace {

// A user with its own ring of copies (a gun's magazine) takes back exactly the copy it names.
TEST_F(Pooling, SpawnCopyHandsOutTheNamedCopyAndRefusesStrangers) {
  // The third copy stays idle throughout, so the counts show that SpawnCopy removes exactly one
  // entry.
  ObjectPool::Preload(bullet, 3);
  GameObject* a = ObjectPool::Spawn(bullet, Vector3(0.0f, 0.0f, 0.0f), Quaternion::identity());
  GameObject* b = ObjectPool::Spawn(bullet, Vector3(0.0f, 0.0f, 0.0f), Quaternion::identity());
  ObjectPool::Despawn(a);
  ObjectPool::Despawn(b);
  ASSERT_EQ(ObjectPool::IdleCount(bullet), 3u);
  // b went back last, so a plain Spawn would hand out b; SpawnCopy takes a.
  GameObject* got = ObjectPool::SpawnCopy(a, Vector3(4.0f, 5.0f, 6.0f), Quaternion::identity());
  EXPECT_EQ(got, a);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(a->transform()->parent(), nullptr) << "out of the pool's holder";
  EXPECT_EQ(a->transform()->position(), Vector3(4.0f, 5.0f, 6.0f));
  EXPECT_EQ(ObjectPool::IdleCount(bullet), 2u);
  // With a taken out of the middle of the order, b is again the last one back.
  EXPECT_EQ(ObjectPool::Spawn(bullet, Vector3(0.0f, 0.0f, 0.0f), Quaternion::identity()), b) << "a is no longer idle";
  // A copy that is already in use is not refused; it is placed anew and returned, so a ring of
  // copies can recycle its oldest one while it is still out.
  EXPECT_EQ(ObjectPool::SpawnCopy(a, Vector3(1.0f, 0.0f, 0.0f), Quaternion::identity()), a) << "already out: moved again";
  EXPECT_EQ(a->transform()->position(), Vector3(1.0f, 0.0f, 0.0f));

  GameObject* stranger = GameObject::Create("Rock");
  // Unlike Despawn, which still switches a stranger off, SpawnCopy returns null for one and logs
  // an error.
  EXPECT_EQ(ObjectPool::SpawnCopy(stranger, Vector3(0.0f, 0.0f, 0.0f), Quaternion::identity()), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "not made by the pool"));
  EXPECT_EQ(ObjectPool::SpawnCopy(nullptr, Vector3(0.0f, 0.0f, 0.0f), Quaternion::identity()), nullptr);
}

}  // namespace
}  // namespace plat::test
