// Spawners and timed removal on the object pool: when copies come, where, how fast, what the
// pool gets back and reuses, and when a limited supply loses the level.
#include <set>
#include <string>

#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/serialize/SceneFile.h"
#include "game/level_components/pools/AddForcePool.h"
#include "game/level_components/pools/AutoDestructor.h"
#include "game/level_components/pools/AutoDestructorFX.h"
#include "game/level_components/pools/FruitPool.h"
#include "game/level_components/pools/PoolImp.h"
#include "game/level_components/pools/SpawnObjectController.h"
#include "platform/pool/ObjectPool.h"
#include "tests/game/level_components/reactions/ContactWorld.h"

namespace stretchy::test {
namespace {

class PoolsTest : public ContactWorld {
 protected:
  // A hidden template: a ball with a body, gravity off so launches keep their speed.
  eng::GameObject* Template(const std::string& name = "Fruit") {
    // The template is switched off after it is built, so a copy that turns up active was activated
    // by the spawning code.
    eng::GameObject* go = Ball({0, 0, 0}, "Projectile", false);
    go->SetName(name);
    go->SetActive(false);
    return go;
  }
  // Makes a bare transform to serve as a spawn point or as a direction; `euler` is in degrees.
  eng::Transform* Place(eng::Vector3 at, eng::Vector3 euler = {}) {
    eng::GameObject* go = eng::GameObject::Create("Place");
    go->transform()->SetPositionAndRotation(at, eng::Quaternion::Euler(euler));
    return go->transform();
  }
};

TEST_F(PoolsTest, PoolImpHidesItsTemplateAndSpawnsPooledCopiesAtTheSpawnPoint) {
  eng::GameObject* prefab = Template();
  // Template() hands it over hidden, so it is shown again here; otherwise the check that the pool
  // hides it would pass without the pool doing anything.
  prefab->SetActive(true);
  eng::Transform* at = Place({1, 2, 3}, {0, 90, 0});
  auto* pool = AddConfigured<PoolImp>(eng::GameObject::Create("Pool"), [&](PoolImp& p) {
    p.prefab = prefab;
    p.spawnPoint = at;
  });
  Step(1);
  EXPECT_FALSE(prefab->activeSelf()) << "the template is hidden at start";
  eng::GameObject* first = pool->LastSpawned();
  ASSERT_NE(first, nullptr) << "one copy at start";
  EXPECT_TRUE(first->activeSelf());
  EXPECT_TRUE(plat::ObjectPool::Owns(first));
  EXPECT_EQ(first->transform()->position(), eng::Vector3(1, 2, 3));
  EXPECT_LT(eng::Quaternion::Angle(first->transform()->rotation(), at->rotation()), 0.01f);

  // With one idle copy in the pool, the next spawn has to return that same object, so comparing
  // pointers is enough to show reuse.
  plat::ObjectPool::Despawn(first);
  pool->SpawnObject();
  EXPECT_EQ(pool->LastSpawned(), first) << "the copy given back is reused";
  // The component's own Despawn() hands over its prefab, not the last copy. The pool warns about
  // an object it did not make, and the live copy stays active.
  pool->Despawn();
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "was not made by the pool")) << "the template itself goes to the pool";
  EXPECT_TRUE(first->activeSelf());
}

TEST_F(PoolsTest, AddForcePoolLaunchesEverySpawnTimeAfterTheLastLaunch) {
  eng::Random::InitState(3);
  eng::GameObject* a = Template("A");
  eng::GameObject* b = Template("B");
  eng::Transform* aim = Place({0, 0, 0}, {0, 0, 90});  // right points up
  // The launch goes along the right axis of forcePoint, which the turn of 90 degrees about z
  // points at +y. With a base of 4 and a bonus of up to 2, the speed must lie between 4 and 6
  // upwards, with nothing sideways.
  auto* launcher = AddConfigured<AddForcePool>(eng::GameObject::Create("Launcher"), [&](AddForcePool& p) {
    p.prefabs = {a, b};
    p.spawnPoint = Place({0, 1, 0});
    p.forcePoint = aim;
    p.baseForce = 4.0f;
    p.maxForceBonus = 2.0f;
    p.spawnTime = 3.0f;
  });
  std::vector<int> launchFrames;
  std::set<std::string> names;
  eng::GameObject* last = nullptr;
  // Seven seconds hold two launches, near frames 181 and 362; a third would come near frame 543,
  // after the 420 steps run here.
  for (int frame = 1; frame <= 60 * 7; ++frame) {
    Step(1);
    eng::GameObject* now = launcher->CurrentObject();
    // A launch shows as a change of the current object. This works because no copy goes back to
    // the pool in this test, so each launch has a new pointer.
    if (now && now != last) {
      launchFrames.push_back(frame);
      names.insert(now->name());
      EXPECT_EQ(now->transform()->parent(), launcher->transform());
      const eng::Vector3 v = now->GetComponent<eng::Rigidbody>()->velocity();
      EXPECT_NEAR(v.x, 0.0f, 1e-3f);
      EXPECT_GE(v.y, 4.0f - 1e-3f);
      EXPECT_LE(v.y, 6.0f + 1e-3f);
      last = now;
    }
  }
  ASSERT_EQ(launchFrames.size(), 2u);
  EXPECT_NEAR(launchFrames[0], 181, 1) << "the first frame after 3 s";
  EXPECT_NEAR(launchFrames[1] - launchFrames[0], 181, 1) << "counted from the launch";
  EXPECT_EQ(launcher->transform()->childCount(), 2) << "a new copy each time, under the launcher";
}

TEST_F(PoolsTest, SpawnObjectControllerLosesOnTheSpawnPastItsSupplyAndStillSpawns) {
  auto* level = Level();
  eng::GameObject* prefab = Template("Apple");
  eng::Transform* tree = Place({0, 4, 0}, {0, 45, 0});
  auto* supply = AddConfigured<SpawnObjectController>(eng::GameObject::Create("Tree"), [&](SpawnObjectController& s) {
    s.objPrefab = prefab;
    s.initPlace = tree;
    // The copy made at start uses up one of the three, so two more calls stay within the supply
    // and the third call is the spawn that loses.
    s.totalInstance = 3;
  });
  Step(1);
  EXPECT_EQ(tree->childCount(), 1) << "one at start";
  EXPECT_EQ(tree->GetChild(0)->position(), eng::Vector3(0, 4, 0));
  // The tree is turned 45 degrees about y, so a copy that took over its rotation would fail here.
  EXPECT_LT(eng::Quaternion::Angle(tree->GetChild(0)->rotation(), eng::Quaternion::identity()), 0.01f) << "upright";
  supply->SpawnObject();
  supply->SpawnObject();
  Step(1);
  EXPECT_EQ(level->Result(), LevelResult::NotDecided) << "three spawns fit a supply of three";
  supply->SpawnObject();
  EXPECT_EQ(level->Result(), LevelResult::Lose) << "the fourth loses";
  EXPECT_EQ(tree->childCount(), 4) << "and still drops its copy";
  EXPECT_TRUE(tree->GetChild(3)->gameObject()->activeSelf());
}

// Fruit every 2 s after the first wait, pooled: once copies go back (AutoDestructor), the same
// few objects keep coming round.
TEST_F(PoolsTest, FruitPoolLaunchesPooledFruitThatAutoDestructorsHandBack) {
  eng::Random::InitState(11);
  eng::GameObject* fruit = Template();
  // The timer sits on the template, so each copy carries its own and hands itself back 3 s after
  // it was enabled.
  AddConfigured<AutoDestructor>(fruit, [](AutoDestructor& d) { d.timeDestroy = 3.0f; });
  eng::Transform* aim = Place({0, 0, 0});
  auto* pool = AddConfigured<FruitPool>(eng::GameObject::Create("Crate"), [&](FruitPool& p) {
    p.fruit = fruit;
    p.forceVector = aim;
    // The bounds are whole numbers and the upper one is left out, so 2 and 4 give impulses of 2 or
    // 3.
    p.randomForceMin = 2;
    p.randomForceMax = 4;
    p.time = 0.5f;
  });
  (void)pool;
  std::set<const eng::GameObject*> seen, nearLastFrame;
  std::set<int> impulses;
  int launches = 0;
  for (int frame = 1; frame <= 60 * 20; ++frame) {
    Step(1);
    std::set<const eng::GameObject*> nearNow;
    for (int i = 0; i < aim->childCount(); ++i) {
      eng::GameObject* go = aim->GetChild(i)->gameObject();
      // Idle copies stay listed as children, so inactive ones are skipped. Active ones count only
      // within 0.2 of the launch point, which even the slowest fruit, at speed 2, leaves after
      // about six frames.
      if (!go->activeSelf() || eng::Vector3::Distance(go->transform()->position(), aim->position()) > 0.2f) continue;
      nearNow.insert(go);
      // A fruit stays near for several frames; counting it only when it was not near in the frame
      // before makes one launch of them.
      if (nearLastFrame.count(go)) continue;
      // Just launched: an impulse of whole newton-seconds on a 1 kg ball.
      ++launches;
      seen.insert(go);
      impulses.insert(static_cast<int>(std::lround(go->GetComponent<eng::Rigidbody>()->velocity().x)));
      if (launches == 1) {
        EXPECT_NEAR(frame, 30, 2) << "the first after the inspector's wait";
      }
    }
    nearLastFrame = nearNow;
  }
  // Launches fall at 0.5 s, 2.5 s and so on to 18.5 s, which makes ten within the 20 s.
  EXPECT_NEAR(launches, 10, 1) << "then one every 2 s";
  // The first copy flies from 0.5 s to 3.5 s and the second from 2.5 s to 5.5 s, so at 4.5 s the
  // first is idle again and is taken instead of a new one.
  EXPECT_EQ(seen.size(), 2u) << "3 s of life at one per 2 s: two copies take turns";
  EXPECT_EQ(impulses, (std::set<int>{2, 3})) << "never the maximum";
}

TEST_F(PoolsTest, AutoDestructorRemovalByTypeAndAFreshDelayAfterReenabling) {
  struct Case {
    bool isPutToPool;
    AutoDestructor::TypeDestroy type;
    bool destroyed, pooled;
  };
  // The first row shows that isPutToPool overrides the type: Destroy is set, yet the copy goes
  // back to the pool. With the flag off the type decides, and Disable hides the copy without
  // giving it back.
  const Case cases[] = {
      {true, AutoDestructor::TypeDestroy::Destroy, false, true},
      {false, AutoDestructor::TypeDestroy::PutToPool, false, true},
      {false, AutoDestructor::TypeDestroy::Disable, false, false},
      {false, AutoDestructor::TypeDestroy::Destroy, true, false},
  };
  for (const Case& c : cases) {
    // The trace number is the type's value, with 10 added when isPutToPool is set, so a failing
    // row can be told from the others.
    SCOPED_TRACE(static_cast<int>(c.type) + (c.isPutToPool ? 10 : 0));
    Fresh();
    eng::GameObject* prefab = Template("Spark");
    AddConfigured<AutoDestructor>(prefab, [&](AutoDestructor& d) {
      d.timeDestroy = 1.0f;
      d.isPutToPool = c.isPutToPool;
      d.typeDestroy = c.type;
    });
    eng::GameObject* spark = plat::ObjectPool::Spawn(prefab, {0, 0, 0}, eng::Quaternion::identity());
    // The Ref turns false once the object is destroyed. The plain pointer would dangle then, so it
    // is read further down only in the rows that keep the object.
    eng::Ref<eng::GameObject> ref = spark;
    Step(48);  // 0.8 s
    spark->SetActive(false);
    spark->SetActive(true);
    // By now 1.6 s have passed since the spawn but only 0.8 s since re-enabling; a timer that had
    // kept running would have fired at 1 s. The 15 steps that follow bring the new delay to 1.05
    // s.
    Step(48);
    EXPECT_TRUE(spark->activeSelf()) << "re-enabled at 0.8 s: the full second starts again";
    Step(15);
    EXPECT_EQ(!ref, c.destroyed);
    if (!c.destroyed) {
      EXPECT_FALSE(spark->activeSelf());
    }
    EXPECT_EQ(plat::ObjectPool::IdleCount(prefab), c.pooled ? 1u : 0u);
  }
}

TEST_F(PoolsTest, AutoDestructorFXGoesBackToThePoolWhenItsParticlesStop) {
  eng::GameObject* prefab = eng::GameObject::Create("Puff");
  prefab->SetActive(false);
  auto* ps = prefab->AddComponent<eng::ParticleSystem>();
  ps->main().duration = 0.2f;
  // A looping system would not end by itself, and the component waits for that end.
  ps->main().loop = false;
  ps->main().startLifetime = {0.2f, 0.2f};
  ps->main().stopAction = eng::ParticleSystemStopAction::Callback;
  ps->emission().rateOverTime = 50.0f;
  prefab->AddComponent<AutoDestructorFX>();
  eng::GameObject* puff = plat::ObjectPool::Spawn(prefab, {0, 0, 0}, eng::Quaternion::identity());
  puff->GetComponent<eng::ParticleSystem>()->Play();
  // Five steps are under 0.1 s, well inside the 0.2 s of emission. The last particles live 0.2 s
  // longer, so the end is due at about 0.4 s, within the 60 steps allowed below.
  Step(5);
  EXPECT_TRUE(puff->activeSelf());
  EXPECT_TRUE(StepUntil([&] { return !puff->activeSelf(); }, 60));
  EXPECT_EQ(plat::ObjectPool::IdleCount(prefab), 1u);
  EXPECT_EQ(plat::ObjectPool::Spawn(prefab, {0, 0, 0}, eng::Quaternion::identity()), puff) << "reused";
}

}  // namespace
}  // namespace stretchy::test
