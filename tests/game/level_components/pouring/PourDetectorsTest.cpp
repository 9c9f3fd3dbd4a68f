/*
 * Tilts containers to set angles and checks when they pour, how much and with what sound or
 * stream. Three of the components drop copies of a template into a pool transform, so their tests
 * count its children; the other two drive a particle system and are read from its state. All of
 * them work frame by frame, so a test sets the angle first and then steps. The tilt rule and the
 * number of copies per shake are also checked directly, as plain functions of an angle and a
 * speed.
 */
#include "engine/particles/ParticleSystem.h"
#include "game/level_components/pouring/PourLiquidDetector.h"
#include "game/level_components/pouring/PourLiquidStream.h"
#include "game/level_components/pouring/PourObject.h"
#include "game/level_components/pouring/PourObjectWithForce.h"
#include "game/level_components/pouring/PourTilt.h"
#include "tests/game/level_components/pouring/PouringFixture.h"

namespace stretchy::test {
namespace {

class PourDetectorsTest : public PouringFixture {
 protected:
  // A container of `T` pouring copies of a parked, inactive drop into a pool.
  template <typename T>
  T* Pourer(float tilt) {
    eng::GameObject* drop = Ball({0, 20, 0}, "Drop", false);
    drop->SetActive(false);
    // Each call replaces `pool`, so Poured() counts the drops of the container made last.
    pool = eng::GameObject::Create("Pool")->transform();
    eng::GameObject* box = Container(tilt);
    eng::GameObject* mouth = eng::GameObject::Create("Mouth");
    // The mouth is a child at local (0, 1, 0), so it swings round with the container and its up
    // axis follows the tilt.
    mouth->transform()->SetParent(box->transform(), false);
    mouth->transform()->SetLocalPosition({0, 1, 0});
    T* pour = box->AddComponent<T>();
    pour->prefab = drop;
    pour->levelPoolStorage = pool;
    pour->pourPoint = mouth->transform();
    return pour;
  }
  int Poured() const { return pool->childCount(); }

  eng::Transform* pool = nullptr;
};

TEST_F(PourDetectorsTest, TiltPoursOnlyStrictlyBetweenTheThresholdAndHalfATurnPastIt) {
  struct Case {
    int threshold;
    float tilt;
    bool pours;
  };
  // Both ends are excluded: for a threshold of 45 the range is 45 to 225, so 45.01 and 224.99 pour
  // while 45 and 225 do not. A tilt of 359 is a slight lean to the other side and lies outside it.
  const Case cases[] = {{45, 45.0f, false}, {45, 45.01f, true}, {45, 90.0f, true}, {45, 224.99f, true},
                        {45, 225.0f, false}, {45, 0.0f, false}, {45, 359.0f, false}, {30, 200.0f, true}};
  for (const Case& c : cases)
    EXPECT_EQ(pour_tilt::IsPouring(c.threshold, c.tilt), c.pours) << c.threshold << " at " << c.tilt;
  // The reading the components use: the z of the world Euler angles, in 0..360; a container set
  // exactly at a threshold reads exactly that.
  EXPECT_NEAR(pour_tilt::Of(*Container(-30)->transform()), 330.0f, 1e-3f);
  // Exact equality is meant here. The range excludes its ends, so a rounding error in the reading
  // would make a container held right at a threshold pour.
  for (float at : {45.0f, 225.0f, 30.0f, 330.0f, 0.0f})
    EXPECT_EQ(pour_tilt::Of(*Container(at)->transform()), at) << "set at " << at;
  EXPECT_EQ(pour_tilt::Of(*Container(-0.0001f)->transform()), 0.0f) << "a hair below upright reads upright";
  for (float at : {45.0f, 225.0f}) {
    Pourer<PourObject>(at);
    Step(3);
    EXPECT_EQ(Poured(), 0) << "a container held exactly at " << at << " does not pour";
  }
}

TEST_F(PourDetectorsTest, ATiltedContainerDropsOneUprightCopyAtItsMouthAboutEverySecond) {
  auto* pour = Pourer<PourObject>(90);
  Step();
  ASSERT_EQ(Poured(), 1) << "the first pour comes at start";
  eng::GameObject* copy = pool->GetChild(0)->gameObject();
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_LT(eng::Vector3::Distance(copy->transform()->position(), pour->pourPoint->position()), 1e-4f);
  // The container lies at 90 degrees, so an unrotated copy shows that it does not take over the
  // tilt.
  EXPECT_NEAR(eng::Quaternion::Angle(copy->transform()->rotation(), eng::Quaternion::identity()), 0.0f, 1e-3f);
  // The first pour came on frame 1, and these steps end on frame 61, one short of the next pour;
  // the two after them pass it.
  Step(60);
  EXPECT_EQ(Poured(), 1) << "a second and a frame between pours";
  Step(2);
  EXPECT_EQ(Poured(), 2);
  pour->transform()->SetEulerAngles({0, 0, 10});
  Step(120);
  EXPECT_EQ(Poured(), 2) << "upright: no pour";
}

TEST_F(PourDetectorsTest, ATiltedStreamReplaysItsParticles) {
  eng::GameObject* box = Container(120);
  auto* ps = eng::GameObject::Create("Stream")->AddComponent<eng::ParticleSystem>();
  // Stopped by hand, so that a playing system below is the work of the component.
  ps->Stop();
  auto* pour = box->AddComponent<PourLiquidStream>();
  pour->ps = ps;
  Step();
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(PourDetectorsTest, AReArmingContainerStartedTiltedWaitsUntilItHasBeenUprightOnce) {
  auto* pour = Pourer<PourNeedReloadObject>(90);
  pour->spawnPower = 3;
  Step(180);
  EXPECT_EQ(Poured(), 0) << "never near upright yet";
  // 345 degrees is 15 short of a full turn, so the distance to upright has to be measured round
  // the circle; 345 taken as it stands would be far outside 30.
  pour->transform()->SetEulerAngles({0, 0, 345});  // within 30 of upright, on the other side
  Step();
  EXPECT_TRUE(pour->IsArmed());
  pour->transform()->SetEulerAngles({0, 0, 90});
  Step();
  ASSERT_EQ(Poured(), 1);
  auto* rb = pool->GetChild(0)->GetComponent<eng::Rigidbody>();
  eng::Vector3 v = rb->velocity();
  eng::Vector3 up = pour->pourPoint->up();
  EXPECT_GT(eng::Vector3::Dot(v.normalized(), up), 0.999f) << "fired along the mouth's up";
  // With a spawnPower of 3 the speed lies between 0.6 and 1 times the power, so from 1.8 to 3.
  EXPECT_GE(v.magnitude(), 1.8f - 1e-3f);
  EXPECT_LE(v.magnitude(), 3.0f + 1e-3f);
  Step(180);
  EXPECT_EQ(Poured(), 1) << "held tilted: one pour only";
  // A single step upright is enough to arm it again, and the next tilt pours at once.
  pour->transform()->SetEulerAngles({0, 0, 0});
  Step();
  pour->transform()->SetEulerAngles({0, 0, 90});
  Step();
  EXPECT_EQ(Poured(), 2);
}

TEST_F(PourDetectorsTest, ShakingHarderPoursMoreUpToFiveAPour) {
  struct Case {
    float speed;
    int count;
  };
  // The limits belong to the lower count: 3 m/s still gives two copies and 3.01 gives three, 9
  // gives four and 9.01 gives five. Even a body at rest pours one.
  const Case cases[] = {{0.0f, 1}, {0.5f, 2}, {3.0f, 2}, {3.01f, 3}, {9.0f, 4}, {9.01f, 5}, {50.0f, 5}};
  for (const Case& c : cases) EXPECT_EQ(PourObjectWithForce::SpawnCount(c.speed), c.count) << c.speed << " m/s";

  auto* pour = Pourer<PourObjectWithForce>(0);
  auto* rb = pour->gameObject()->AddComponent<eng::Rigidbody>();
  rb->SetUseGravity(false);
  pour->rb = rb;
  // The container starts upright, so nothing is poured before the tilt and the speed are set.
  Step();
  pour->transform()->SetEulerAngles({0, 0, 90});
  rb->SetRotation(pour->transform()->rotation());
  // 12 m/s is above the last limit of 9, so the first pour must bring the full five.
  rb->SetVelocity({12, 0, 0});
  Step();
  ASSERT_EQ(Poured(), 5);
  float y0 = pool->GetChild(0)->position().y;
  EXPECT_NEAR(pool->GetChild(1)->position().y - y0, 0.01f, 2e-3f) << "the extras start a little higher";
}

TEST_F(PourDetectorsTest, AContinuousStreamFollowsTheTiltAndDisablingSilencesOnlyTheSound) {
  MakeManagers();
  Sustain(&SoundData::AudioPourLiquid);
  sound->EnableCollisionSound();
  eng::GameObject* box = Container(0);
  auto* ps = eng::GameObject::Create("Stream")->AddComponent<eng::ParticleSystem>();
  ps->Stop();
  auto* pour = box->AddComponent<PourLiquidDetector>();
  pour->particleSt = ps;
  pour->soundName = IngameCollisionSound::AudioPourLiquid;
  Step();
  EXPECT_FALSE(ps->isPlaying());
  box->transform()->SetEulerAngles({0, 0, 100});
  Step();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_TRUE(sound->FxContinuousCollide()->isPlaying());
  box->transform()->SetEulerAngles({0, 0, 10});
  Step();
  // Emission is checked here, not isPlaying(): particles already in the air can keep a stopped
  // system playing for a while.
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_FALSE(sound->FxContinuousCollide()->isPlaying());

  box->transform()->SetEulerAngles({0, 0, 100});
  Step();
  ASSERT_TRUE(ps->isPlaying());
  // Only the component is disabled, and the box stays tilted. OnDisable-style cleanup covers the
  // sound alone, so the stream and the pouring flag keep their last state.
  pour->SetEnabled(false);
  Step();
  EXPECT_FALSE(sound->FxContinuousCollide()->isPlaying()) << "disabling silences the pour";
  EXPECT_TRUE(ps->isEmitting()) << "and leaves the stream running";
  EXPECT_TRUE(pour->IsPouring());
}

}  // namespace
}  // namespace stretchy::test
