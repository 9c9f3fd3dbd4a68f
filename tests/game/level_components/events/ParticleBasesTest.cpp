/*
 * Tests two abstract bases for particle hits by calling OnParticleCollision by hand, so the number
 * of reports is exact and no particle system is needed. Both counters sit on one trigger box and
 * receive the same reports. One answers each report, the other waits until its count is used up.
 */
#include "game/level_components/events/ParticleCollisionAbstract.h"
#include "game/level_components/events/ParticleCollisionStayAbstract.h"
#include "tests/game/level_components/events/EventsFixture.h"

namespace stretchy::test {
namespace {

class ParticleBasesTest : public EventsFixture {};

class CountingStay : public ParticleCollisionStayAbstract {
 public:
  void InvokeEvent() override { ++fired; }
  int fired = 0;
};

// The comparison for CountingStay: fed the same reports, it shows that the waiting belongs to the
// stay base alone.
class CountingHits : public ParticleCollisionAbstract {
 public:
  void InvokeEvent() override { ++fired; }
  int fired = 0;
};

// The reports come as the engine delivers them, one call per system and collider and step.
TEST_F(ParticleBasesTest, TheStayBaseFiresOnTheReportAfterItsCountThenSwitchesItsColliderOff) {
  MakeManagers();
  Sustain(&SoundData::AudioPourLiquid);
  sound->EnableCollisionSound();
  eng::GameObject* glass = TriggerBox();
  auto* stay = glass->AddComponent<CountingStay>();
  stay->soundName = IngameCollisionSound::AudioPourLiquid;
  auto* hits = glass->AddComponent<CountingHits>();
  eng::GameObject* tap = eng::GameObject::Create("Tap");
  Step();
  EXPECT_EQ(stay->stayTime, 100);
  for (int i = 0; i < 100; ++i) {
    stay->OnParticleCollision(*tap);
    hits->OnParticleCollision(*tap);
  }
  EXPECT_EQ(stay->fired, 0);
  EXPECT_EQ(hits->fired, 100) << "the plain base answers every report";
  EXPECT_TRUE(glass->GetComponent<eng::BoxCollider>()->enabled());
  EXPECT_FALSE(sound->FxContinuousCollide()->isPlaying());
  // stayTime is 100, and the hundredth report still does nothing. The next one fires, plays the
  // sound and disables the collider.
  stay->OnParticleCollision(*tap);
  EXPECT_EQ(stay->fired, 1) << "the 101st report";
  EXPECT_FALSE(glass->GetComponent<eng::BoxCollider>()->enabled()) << "no more hits";
  EXPECT_TRUE(sound->FxContinuousCollide()->isPlaying());
}

}  // namespace
}  // namespace stretchy::test
