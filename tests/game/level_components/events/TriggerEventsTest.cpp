/*
 * Tests the trigger components by moving floating balls into a box at chosen moments. The balls
 * are parked at x = 6, the box reaches only to x = 1, and a world step is needed after each move
 * before the entry is reported. Listeners note how often or when a list ran, and the tests compare
 * this with the tag filter, the wait or the closed window. The last test checks what a break does
 * to the object and its pieces.
 */
#include <vector>

#include "game/level_components/events/DestructibleTriggerObject.h"
#include "game/level_components/events/OnTriggerDelayEvent.h"
#include "game/level_components/events/OnTriggerEvent.h"
#include "game/level_components/events/OnTriggerEventIntime.h"
#include "game/level_components/events/TriggerEventAbstract.h"
#include "tests/game/level_components/events/EventsFixture.h"

namespace stretchy::test {
namespace {

class TriggerEventsTest : public EventsFixture {};

// Notes when each entry was reported, beside the component under test.
class EntryClock : public TriggerEventAbstract {
 public:
  // Takes the time inside the report itself. The delays can then be measured from the real entry
  // and not from the moment the test moved the ball.
  void InvokeEvent() override { times.push_back(eng::Time::time()); }
  std::vector<float> times;
};

TEST_F(TriggerEventsTest, OnlyItsTagRunsTheListAndTheEnteringColliderIsRemembered) {
  eng::GameObject* trigger = TriggerBox();
  auto* member = trigger->AddComponent<OnTriggerEvent>();
  member->triggerTag = "Hand";
  eng::GameObject* stranger = ParkedBall(0);
  eng::GameObject* hand = ParkedBall(3, "Hand");
  int fired = 0;
  member->onTriggerActions.AddListener([&] { ++fired; });
  Step();
  // The stranger stays inside the box from here on, so the later single run comes from the hand's
  // entry alone.
  MoveTo(stranger, {0, 0, 0});
  Step(3);
  EXPECT_EQ(fired, 0);
  MoveTo(hand, {0.3f, 0, 0});
  Step(3);
  EXPECT_EQ(fired, 1);
  // The remembered collider is dereferenced next, so an empty one has to end the test here.
  ASSERT_TRUE(member->colliderObject);
  EXPECT_EQ(member->colliderObject->gameObject(), hand);
}

TEST_F(TriggerEventsTest, DelayEventRunsTheListOncePerEntryEachAfterItsOwnWait) {
  eng::GameObject* trigger = TriggerBox();
  auto* delayed = trigger->AddComponent<OnTriggerDelayEvent>();
  delayed->delayTime = 1.0f;
  auto* clock = trigger->AddComponent<EntryClock>();
  std::vector<float> ran;
  delayed->onTriggerActions.AddListener([&] { ran.push_back(Now()); });
  eng::GameObject* a = ParkedBall(0);
  eng::GameObject* b = ParkedBall(3);
  Step();
  // The balls enter 0.1 s apart, much less than the 1 s wait, so both waits run at the same time.
  MoveTo(a, {0, 0, 0});
  StepSeconds(0.1f);
  MoveTo(b, {0.3f, 0, 0});
  StepSeconds(1.5f);
  ASSERT_EQ(clock->times.size(), 2u);
  EXPECT_NEAR(clock->times[1] - clock->times[0], 0.1f, 0.021f);
  ASSERT_EQ(ran.size(), 2u) << "two entries, two runs: the second wait is not swallowed by the first";
  const float tolerance = 1.5f / 60.0f;  // reported in a physics step, resumed at a frame
  EXPECT_NEAR(ran[0] - clock->times[0], 1.0f, tolerance);
  // Both runs are measured from the first entry: the second ball came 0.1 s later and waits its
  // own full second, which makes 1.1 s.
  EXPECT_NEAR(ran[1] - clock->times[0], 1.1f, tolerance);
}

// After a firing this component closes for delayTime. The window belongs to the component and not
// to the object that entered, which is why three different balls are used.
TEST_F(TriggerEventsTest, IntimeIgnoresEveryEntryWhileClosedEvenOfAnotherObject) {
  eng::GameObject* trigger = TriggerBox();
  auto* member = trigger->AddComponent<OnTriggerEventIntime>();
  member->delayTime = 1.0f;
  int fired = 0;
  member->onTriggerActions.AddListener([&] { ++fired; });
  eng::GameObject* a = ParkedBall(0);
  eng::GameObject* b = ParkedBall(3);
  eng::GameObject* c = ParkedBall(6);
  Step();
  MoveTo(a, {0, 0, 0});
  StepSeconds(0.3f);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(member->isAvailble);
  MoveTo(b, {0.3f, 0, 0});  // another object, inside the closed window
  StepSeconds(0.3f);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(member->colliderObject->gameObject(), a) << "an ignored entry is not remembered either";
  // 0.3 + 0.3 + 0.6 s have passed. Opening at this point also shows that the ignored entry at 0.3
  // s did not restart the window, since that would keep it closed until about 1.3 s.
  StepSeconds(0.6f);  // 1.2 s after the firing: open again
  EXPECT_TRUE(member->isAvailble);
  MoveTo(c, {-0.3f, 0, 0});
  Step(3);
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(member->colliderObject->gameObject(), c);
}

// A piggy bank of two halves: the whole stands until a coin drops in, then the halves fall.
TEST_F(TriggerEventsTest, DestructibleBreaksIntoItsPiecesAndSoundsOnTheTaggedEntry) {
  MakeManagers();
  Sustain(&SoundData::AudioPiggyBankBreak);
  sound->EnableCollisionSound();
  eng::GameObject* whole = TriggerBox();
  auto* wholeBody = whole->AddComponent<eng::Rigidbody>();
  // Keeps the whole floating in place until the coin arrives, so the coin enters a box that has
  // not moved.
  wholeBody->SetUseGravity(false);
  auto* destructible = whole->AddComponent<DestructibleTriggerObject>();
  destructible->colliderTag = "Coin";
  destructible->destructionSound = IngameCollisionSound::AudioPiggyBankBreak;
  std::vector<eng::GameObject*> pieces;
  for (float x : {-4.0f, 4.0f}) {
    eng::GameObject* piece = eng::GameObject::Create("Half");
    piece->transform()->SetPosition({x, 3, 0});
    auto* collider = piece->AddComponent<eng::BoxCollider>();
    // The pieces wait with their colliders off and kinematic, so they neither fall nor touch
    // anything before the break. The break has to reverse both settings.
    collider->SetEnabled(false);
    piece->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    destructible->fractures.push_back(piece);
    pieces.push_back(piece);
  }
  eng::GameObject* coin = ParkedBall(0, "Coin");
  Step();
  // Nothing may sound before the coin enters, or the check after the break would prove nothing.
  EXPECT_FALSE(sound->FxSound()->isPlaying());
  MoveTo(coin, {0, 0, 0});
  Step(3);
  EXPECT_FALSE(whole->GetComponent<eng::BoxCollider>()->enabled());
  // Once broken, the whole no longer takes part in physics: its collider is off and its body is
  // held still.
  EXPECT_TRUE(wholeBody->isKinematic());
  for (eng::GameObject* piece : pieces) {
    EXPECT_TRUE(piece->GetComponent<eng::BoxCollider>()->enabled());
    EXPECT_FALSE(piece->GetComponent<eng::Rigidbody>()->isKinematic());
  }
  EXPECT_TRUE(sound->FxSound()->isPlaying()) << "the break sounds through the sound manager";
  StepSeconds(0.3f);
  EXPECT_LT(pieces[0]->transform()->position().y, 3.0f) << "the pieces fall";
}

}  // namespace
}  // namespace stretchy::test
