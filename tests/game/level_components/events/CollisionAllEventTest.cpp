#include "game/level_components/events/CollisionAllEvent.h"
#include "game/util/FindObjectsOfType.h"
#include "tests/game/level_components/events/EventsFixture.h"

namespace stretchy::test {
namespace {

using platform::VibrationKind;

class CollisionAllEventTest : public EventsFixture {};

// A ball dropped on the floor from a height: it lands at sqrt(2 g h) m/s, whatever it keeps
// after the contact.
TEST_F(CollisionAllEventTest, AHitAtTheThresholdSpeedSoundsThroughTheSoundManagerOnlyInGame) {
  struct Case {
    float height;  // 0.1 m lands at 1.4 m/s, 0.25 m at 2.2 m/s, 1 m at 4.4 m/s
    bool inGame;
    bool sounds;
  };
  const Case cases[] = {{0.1f, true, false}, {0.25f, true, true}, {1.0f, true, true}, {1.0f, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.height << " m, in game " << c.inGame);
    Fresh();
    MakeManagers();
    Sustain(&SoundData::AudioHammer);
    if (c.inGame) sound->EnableCollisionSound();
    Floor();
    eng::GameObject* ball = DropBall(0, c.height);
    auto* all = ball->AddComponent<CollisionAllEvent>();
    all->soundName = IngameCollisionSound::AudioHammer;  // a one-shot with a tap
    EXPECT_FLOAT_EQ(all->soundOnForce, 2.0f);
    Step(60);
    EXPECT_EQ(sound->FxSound()->isPlaying(), c.sounds);
    EXPECT_EQ(Requests(VibrationKind::Tap), c.sounds ? 1 : 0);
  }
}

TEST_F(CollisionAllEventTest, ARestingBodyKnockedHardSoundsAndNoSoundNameAsksForNothing) {
  MakeManagers();
  Sustain(&SoundData::AudioHitWooden);
  sound->EnableCollisionSound();
  Floor();
  eng::GameObject* target = DropBall(0, 0.0f);
  auto* all = target->AddComponent<CollisionAllEvent>();
  all->soundName = IngameCollisionSound::AudioHitWooden;  // the continuous channel
  Step(30);
  EXPECT_FALSE(sound->FxContinuousCollide()->isPlaying()) << "settling on the floor is no hit";
  eng::GameObject* striker = Ball({-3, 0.5f, 0}, "Untagged", false);
  striker->GetComponent<eng::Rigidbody>()->SetVelocity({8, 0, 0});
  Step(30);
  EXPECT_TRUE(sound->FxContinuousCollide()->isPlaying()) << "knocked away fast";

  Fresh();
  Floor();
  DropBall(0, 1.0f)->AddComponent<CollisionAllEvent>();  // soundName None
  Step(60);
  EXPECT_TRUE(FindObjectsOfType<SoundManager>().empty()) << "nothing to play brings no sound manager";
}

}  // namespace
}  // namespace stretchy::test
