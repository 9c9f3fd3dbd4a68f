/*
 * Drives the contact components through a real physics world and through direct calls. In the
 * contact tests a component on a floor gets its tag and limits, a listener is added to its list,
 * and only then do steps let balls land, since contacts arise only while the world steps. Each
 * test then compares the number of list runs, the remembered object or the level's result with
 * what the setup predicts. The operations that wait or act on the last contact are called directly
 * on an object without a collider contact, and judged by the level result, the added body or the
 * logged warnings.
 */
#include <string>
#include <vector>

#include "engine/serialize/SceneFile.h"
#include "game/level_components/events/CollisionEventAbstract.h"
#include "game/level_components/events/CollisionEventMethod.h"
#include "game/level_components/events/OnCollisionEvent.h"
#include "game/level_components/events/OnCollisionEventCheckTime.h"
#include "game/level_components/events/StayCollisionEvent.h"
#include "tests/game/level_components/events/EventsFixture.h"

namespace stretchy::test {
namespace {

class CollisionEventsTest : public EventsFixture {};

// The smallest concrete form of the abstract base: it only counts InvokeEvent calls, so the base's
// own tag filter can be measured without any listener list.
class CountingCollision : public CollisionEventAbstract {
 public:
  void InvokeEvent() override { ++fired; }
  int fired = 0;
};

// ===========================================================================================
// Tag filter
// ===========================================================================================

TEST_F(CollisionEventsTest, TheTagFilterPassesOnlyItsTagAndUntaggedMatchesEveryUntaggedObject) {
  struct Case {
    const char* filter;
    const char* ballTag;
    // Expected runs for both components, over the whole second of stepping and not only at the
    // landing.
    int fires;
  };
  // The second row shows that "Untagged" is matched like any other tag and is no wildcard: a ball
  // tagged "Ball" does not pass it.
  const Case cases[] = {{"Untagged", "Untagged", 1}, {"Untagged", "Ball", 0}, {"Ball", "Ball", 1}, {"Hand", "Ball", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.filter) + " / " + c.ballTag);
    // Each case starts from an empty world, so a floor or ball of the previous case cannot add
    // contacts. Pointers taken before this call must not be used after it.
    Fresh();
    eng::GameObject* floor = Floor();
    auto* member = floor->AddComponent<OnCollisionEvent>();
    member->collisionTag = c.filter;
    // Both components share one floor, so a single landing feeds both and their counts can be
    // compared directly.
    auto* base = floor->AddComponent<CountingCollision>();
    base->collisionTag = c.filter;
    eng::GameObject* ball = DropBall(0, 0.5f, c.ballTag);
    int listed = 0;
    eng::GameObject* hitInList = nullptr;
    // The listener reads collisionObject while the list is running, which shows that the contact
    // is stored before the listeners are called. Reading it only after the steps would not prove
    // that order.
    member->onCollisionActions.AddListener([&] {
      ++listed;
      hitInList = member->collisionObject.gameObject();
    });
    // A fall of 0.5 m takes about 0.32 s, roughly 20 of these 60 steps. The rest of the time the
    // ball lies on the floor, so a count of 1 also shows that resting adds no further runs.
    Step(60);
    EXPECT_EQ(listed, c.fires);
    EXPECT_EQ(base->fired, c.fires) << "the abstract base filters the same way";
    if (c.fires) {
      EXPECT_EQ(hitInList, ball) << "the list already sees the object just hit";
      EXPECT_EQ(base->collisionObject.gameObject(), ball);
    }
  }
  EXPECT_EQ(OnCollisionEvent().collisionTag, "Untagged");
  EXPECT_EQ(CountingCollision().collisionTag, "Untagged");
}

// A level file wires the list to the base's operations by name: the ball that lands is hidden
// and the level's one success counted.
TEST_F(CollisionEventsTest, AListWrittenInALevelFileCallsTheStandardOperationsOnTheObjectHit) {
  // The "target" numbers refer to the "id" values, so both list entries act on the floor itself.
  // The second entry names CollisionEventMethod although the floor lists only OnCollisionEvent, so
  // the lookup has to accept the name of a base type. The floor is 1 m thick around y = -0.5,
  // which puts its top at 0, and the ball starts with its lowest point 0.5 m above it.
  const char* scene = R"({"objects": [
    {"id": 1, "name": "Level", "components": [{"type": "LevelManagerImp", "winCondition": 1}]},
    {"id": 2, "name": "Floor", "transform": {"position": [0, -0.5, 0], "scale": [20, 1, 20]},
     "components": [{"type": "BoxCollider"},
       {"type": "OnCollisionEvent", "collisionTag": "Ball", "isPlaySound": true, "soundName": "AudioHitWooden",
        "onCollisionActions": [
          {"target": 2, "component": "OnCollisionEvent", "method": "SetCollisionActive", "arg": false},
          {"target": 2, "component": "CollisionEventMethod", "method": "IncGameWinCondition"}]}]},
    {"name": "Ball", "tag": "Ball", "transform": {"position": [0, 1, 0]},
     "components": [{"type": "SphereCollider"}, {"type": "Rigidbody"}]}]})";
  MakeManagers();
  Sustain(&SoundData::AudioHitWooden);
  sound->EnableCollisionSound();
  log.Clear();  // only what the level file and its lists say
  std::string error;
  auto roots = eng::LoadObjectsText(scene, "events.json", error);
  // The roots come back in file order, Level, Floor, Ball, and are indexed below, so a failed load
  // has to end the test here.
  ASSERT_EQ(roots.size(), 3u) << error;
  auto* level = roots[0]->GetComponent<LevelManager>();
  auto* member = roots[1]->GetComponent<OnCollisionEvent>();
  ASSERT_TRUE(level && member);
  EXPECT_TRUE(member->isPlaySound);
  EXPECT_EQ(member->soundName, IngameCollisionSound::AudioHitWooden);
  Step(60);
  EXPECT_FALSE(roots[2]->activeSelf()) << "SetCollisionActive(false) hid the ball";
  // winCondition is 1 in the scene, so a single IncGameWinCondition is enough to win.
  EXPECT_EQ(level->Result(), LevelResult::Win);
  EXPECT_TRUE(sound->FxContinuousCollide()->isPlaying()) << "isPlaySound: the knock after the list";
  // No warning means that each target, component and method name in the lists was resolved and
  // that the contact was known when the operations ran.
  EXPECT_EQ(log.Count(eng::LogType::Warning), 0) << log.Dump();
}

// ===========================================================================================
// Counted and timed members
// ===========================================================================================

TEST_F(CollisionEventsTest, CheckTimeFiresOnTheFirstTaggedContactsOnly) {
  // 2 is fewer than the three tagged landings, so the limit must cut one off. 0 starts with
  // nothing left, so not even the first landing fires.
  for (int checkTime : {2, 0}) {
    SCOPED_TRACE(checkTime);
    Fresh();
    auto* member = Floor()->AddComponent<OnCollisionEventCheckTime>();
    member->collisionTag = "Ball";
    member->checkTime = checkTime;
    int fired = 0;
    member->onCollisionActions.AddListener([&] { ++fired; });
    // The different heights spread the landings out: 0.2 m takes about 0.20 s, 0.8 m about 0.40 s
    // and 1.6 m about 0.57 s, all well inside the 1.5 s stepped. The 2 m spacing keeps balls of
    // radius 0.5 from touching each other.
    DropBall(-2, 0.2f, "Ball");
    DropBall(0, 0.8f, "Ball");
    DropBall(2, 1.6f, "Ball");
    DropBall(4, 0.1f, "Untagged");  // not counted: the wrong tag does not use a count
    Step(90);
    EXPECT_EQ(fired, checkTime) << "three tagged balls landed";
    // The count is used up but does not go below zero, even though a further tagged ball lands
    // after it is spent.
    EXPECT_EQ(member->checkTime, 0);
  }
}

// The stay timer needs one unbroken second of contact. The ball is lifted off before that second
// is over, put back, and the timer must begin again from zero.
TEST_F(CollisionEventsTest, StayRestartsOnLeavingAndThenFiresAtEveryStayReport) {
  auto* stay = Floor()->AddComponent<StayCollisionEvent>();
  eng::GameObject* ball = DropBall(0, 0.0f, "Ball");
  stay->collisionTag = "Ball";
  stay->stayTime = 1.0f;
  int fired = 0;
  stay->stayCollisionActions.AddListener([&] { ++fired; });
  auto* rb = ball->GetComponent<eng::Rigidbody>();

  StepSeconds(0.6f);  // resting 0.6 s of the second
  // Without this the ball would drop back from y = 3 by itself and the time of the new contact
  // would no longer be set by the test.
  rb->SetUseGravity(false);
  MoveTo(ball, {0, 3, 0});  // lifted off: the timer restarts
  StepSeconds(0.2f);
  rb->SetUseGravity(true);
  // 0.5 is the ball's radius, so it touches the floor at once instead of falling onto it.
  MoveTo(ball, {0, 0.5f, 0});  // back on the floor
  StepSeconds(0.8f);
  EXPECT_EQ(fired, 0) << "0.6 s before and 0.8 s after leaving do not add up";
  // About 0.2 s of the new second is left, and 30 steps allow 0.5 s. The loop ends at the first
  // run, which gives the next part a clean starting point.
  ASSERT_TRUE(StepUntil([&] { return fired > 0; }, 30)) << "the full second after returning";

  const int before = fired;
  const float t0 = eng::Time::fixedTime();
  StepSeconds(0.5f);
  // Stay reports come per physics step, so the expected number is taken from the fixed clock and
  // not from the frames stepped. Adding 0.5 before the cast rounds to the nearest whole step.
  const int reports = static_cast<int>((eng::Time::fixedTime() - t0) / eng::Time::fixedDeltaTime() + 0.5f);
  EXPECT_NEAR(fired - before, reports, 1) << "once elapsed, every stay report runs the list";
  EXPECT_EQ(stay->collisionObject.gameObject(), ball);
}

// ===========================================================================================
// Delayed operations
// ===========================================================================================

TEST_F(CollisionEventsTest, ADelayedOutcomeIsLostWhenItsObjectGoesAwayFirst) {
  enum class Fate { Stays, Destroyed, Deactivated };
  struct Case {
    // A pointer to member lets one table drive both delayed operations through the same timeline.
    void (CollisionEventMethod::*op)(float);
    Fate fate;
    LevelResult expected;
  };
  // The first two rows show that each operation works when left alone. The other two remove or
  // switch off the object during the wait, after which the level must stay undecided.
  const Case cases[] = {{&CollisionEventMethod::DelayIncWinCondition, Fate::Stays, LevelResult::Win},
                        {&CollisionEventMethod::DelayLoseGame, Fate::Stays, LevelResult::Lose},
                        {&CollisionEventMethod::DelayIncWinCondition, Fate::Destroyed, LevelResult::NotDecided},
                        {&CollisionEventMethod::DelayLoseGame, Fate::Deactivated, LevelResult::NotDecided}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fate));
    Fresh();
    LevelManager* level = Level();
    eng::GameObject* go = eng::GameObject::Create("Switch");
    auto* events = go->AddComponent<CollisionEventMethod>();
    Step();
    (events->*c.op)(0.5f);
    // The delay is 0.5 s. The check at 0.4 s comes before it, the object's fate is applied there,
    // and the next 0.2 s carries the clock to 0.6 s, past the due time.
    StepSeconds(0.4f);
    EXPECT_EQ(level->Result(), LevelResult::NotDecided) << "not due yet";
    if (c.fate == Fate::Destroyed) eng::Object::Destroy(go);
    if (c.fate == Fate::Deactivated) go->SetActive(false);
    StepSeconds(0.2f);
    EXPECT_EQ(level->Result(), c.expected);
  }
}

TEST_F(CollisionEventsTest, DelayAddRigidbodyGivesTheObjectABodyThatFalls) {
  eng::GameObject* go = eng::GameObject::Create("Crate");
  go->transform()->SetPosition({0, 5, 0});
  go->AddComponent<eng::BoxCollider>();
  auto* events = go->AddComponent<CollisionEventMethod>();
  Step();
  events->DelayAddRigidbody(0.3f);
  // 0.25 s is still inside the 0.3 s delay. The later 0.5 s brings the total to 0.75 s, which
  // leaves about 0.45 s of falling, enough to show in the height.
  StepSeconds(0.25f);
  EXPECT_EQ(go->GetComponent<eng::Rigidbody>(), nullptr);
  StepSeconds(0.5f);
  ASSERT_NE(go->GetComponent<eng::Rigidbody>(), nullptr);
  EXPECT_LT(go->transform()->position().y, 5.0f) << "it falls under gravity";
}

// The operations on the last contact before any contact: said, and nothing else happens.
TEST_F(CollisionEventsTest, OperationsOnAContactThatNeverHappenedAreSkippedWithAWarning) {
  auto* events = eng::GameObject::Create("Switch")->AddComponent<CollisionEventMethod>();
  // Clears what setting up the object may have logged, so that the count of three stands for the
  // three calls below, one warning each.
  log.Clear();
  events->SetCollisionActive(false);
  events->SetColliderIsParent();
  events->IncGameWinCondition();  // no level manager
  EXPECT_EQ(log.Count(eng::LogType::Warning), 3) << log.Dump();
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "EVENTS: Switch has no collision to act on yet"));
}

}  // namespace
}  // namespace stretchy::test
