/*
 * Drives the reactions that break an object apart or push a body, using real contacts in a world
 * where speed and place are set by hand. The tests build the struck object and its helpers, wire
 * the component's fields, call Step once, and only then launch a body into it. Later frames
 * deliver the contact, and the checks read the state left behind: kinematic flags, colliders,
 * velocities, sounds and the level's count or result. Where a rule has a threshold, a table of
 * cases brackets it, and the world is rebuilt for each case so that nothing carries over.
 */
#include <string>
#include <vector>

#include "game/level_components/reactions/Destructible.h"
#include "game/level_components/reactions/DestructilbeCollisionObject.h"
#include "game/level_components/reactions/FlyWhenHit.h"
#include "game/level_components/reactions/FlyWhenHitLose.h"
#include "game/level_components/reactions/ForceConstraintWhenStart.h"
#include "game/level_components/reactions/KinematicOffOnTrigger.h"
#include "game/level_components/reactions/TetrisDestructibleTrigger.h"
#include "tests/game/level_components/reactions/ContactWorld.h"

namespace stretchy::test {
namespace {

class BreakAndPushReactionsTest : public ContactWorld {
 protected:
  // A piece that waits, hidden in the whole, until the break lets it fall.
  eng::GameObject* Piece(float x, bool active = true) {
    eng::GameObject* go = eng::GameObject::Create("Piece");
    go->transform()->SetPosition({x, 5, 0});
    go->AddComponent<eng::BoxCollider>();
    // Kinematic holds the piece at y = 5 whatever gravity does, so the tests can read a cleared
    // flag as proof of release.
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    go->SetActive(active);
    return go;
  }
};

// The bank moves into the hand at a set speed: the speed going into the hit decides.
TEST_F(BreakAndPushReactionsTest, APiggyBankBreaksAtBreakForceAndKnocksOnEveryTaggedHit) {
  struct Case {
    float speed;
    const char* handTag;
    bool knock;
    bool broken;
  };
  // Speeds 3.99 and 4.0 bracket breakForce = 4: the limit itself breaks, just below it only
  // knocks. The third case is well above the limit but has the wrong tag, so it neither knocks nor
  // breaks.
  for (const Case& c : {Case{3.99f, "Hand", true, false}, Case{4.0f, "Hand", true, true},
                        Case{6.0f, "Untagged", false, false}}) {
    SCOPED_TRACE(std::to_string(c.speed) + " " + c.handTag);
    Fresh();
    MakeManagers();
    Sustain(&SoundData::AudioHitWooden);
    Sustain(&SoundData::AudioPiggyBankBreak);
    sound->EnableCollisionSound();
    TallyLevel* level = Tally();
    // The tag is read from what the bank touches, so it goes on the standing wall although the
    // bank is the one that moves.
    Wall({0, 0, 0}, c.handTag);
    eng::GameObject* bank = Crate();
    eng::GameObject* visual = eng::GameObject::Create("Visual");
    eng::GameObject* piece = Piece(0, false);
    // playOnAwake has to be off before the system wakes. Otherwise dust could be playing without
    // any break, and the isPlaying check below would prove nothing.
    auto* dust = AddConfigured<eng::ParticleSystem>(eng::GameObject::Create("Dust"),
                                                     [](eng::ParticleSystem& p) { p.main().playOnAwake = false; });
    AddConfigured<DestructilbeCollisionObject>(bank, [&](DestructilbeCollisionObject& m) {
      m.collisionTag = "Hand";
      m.breakForce = 4.0f;
      m.oldVisual = visual;
      m.fractures.push_back(piece->GetComponent<eng::Rigidbody>());
      m.ps = dust;
      m.hitSound = IngameCollisionSound::AudioHitWooden;
      m.breakSound = IngameCollisionSound::AudioPiggyBankBreak;
    });
    Step();
    // The wall's face is at x = -0.5 and the bank's leading face at -0.55. The 0.05 m gap takes
    // about 0.0125 s at 4 m/s, and without gravity the bank arrives at the speed it was given.
    Launch(bank, {-1.05f, 0, 0}, {c.speed, 0, 0});
    Step(6);
    // Knock and break play through different sources, so the case at 4.0 can expect both at once.
    EXPECT_EQ(sound->FxContinuousCollide()->isPlaying(), c.knock) << "hitSound";
    EXPECT_EQ(sound->FxSound()->isPlaying(), c.broken) << "breakSound";
    // The bank and its piece swap roles on a break: the bank turns kinematic and loses its
    // collider, while the piece appears and turns dynamic.
    EXPECT_EQ(bank->GetComponent<eng::Rigidbody>()->isKinematic(), c.broken);
    EXPECT_EQ(bank->GetComponent<eng::BoxCollider>()->enabled(), !c.broken);
    EXPECT_EQ(visual->activeSelf(), !c.broken);
    EXPECT_EQ(piece->activeSelf(), c.broken);
    EXPECT_EQ(piece->GetComponent<eng::Rigidbody>()->isKinematic(), !c.broken);
    EXPECT_EQ(dust->isPlaying(), c.broken);
    EXPECT_EQ(level->Counted(), c.broken ? 1 : 0);
  }
}

TEST_F(BreakAndPushReactionsTest, DestructibleAndTheTetrisRowLetTheirPiecesFall) {
  MakeManagers();
  Sustain(&SoundData::AudioPiggyBankBreak);
  sound->EnableCollisionSound();
  eng::GameObject* vase = Crate();
  eng::GameObject* shard = Piece(-2);
  vase->AddComponent<Destructible>()->fractures = {shard};
  eng::GameObject* row = TriggerBox();
  auto* clear = row->AddComponent<TetrisDestructibleTrigger>();
  clear->triggerTag = "Block";
  clear->soundName = IngameCollisionSound::AudioPiggyBankBreak;
  std::vector<eng::GameObject*> pieces = {Piece(2), Piece(3), Piece(4)};
  // Two groups of different sizes: a single entry must release the bodies of both, not just the
  // first group or the first body in each.
  clear->detachObjects.resize(2);
  clear->detachObjects[0].fractures = {pieces[0]->GetComponent<eng::Rigidbody>()};
  clear->detachObjects[1].fractures = {pieces[1]->GetComponent<eng::Rigidbody>(),
                                       pieces[2]->GetComponent<eng::Rigidbody>()};
  Floor();
  Step();
  Launch(vase, {-6, 1, 0}, {0, -5, 0});  // any collision, no tag asked
  // Crate parks the block at (20, 20, 0), outside the trigger, so the next 20 frames show that the
  // row holds while the vase breaks.
  eng::GameObject* block = Crate("Block");
  Step(20);
  EXPECT_FALSE(vase->GetComponent<eng::BoxCollider>()->enabled());
  EXPECT_FALSE(shard->GetComponent<eng::Rigidbody>()->isKinematic()) << "the vase broke on the floor";
  for (eng::GameObject* p : pieces) EXPECT_TRUE(p->GetComponent<eng::Rigidbody>()->isKinematic()) << "no entry yet";
  // The vase was given no sound, so silence here means that the sound expected after the block
  // enters comes from the row.
  EXPECT_FALSE(sound->FxSound()->isPlaying());
  Launch(block, {0, 0, 0}, {0, 0, 0});
  Step(2);
  for (eng::GameObject* p : pieces) EXPECT_FALSE(p->GetComponent<eng::Rigidbody>()->isKinematic());
  EXPECT_TRUE(sound->FxSound()->isPlaying());
}

TEST_F(BreakAndPushReactionsTest, KinematicOffOnTriggerReleasesAfterItsCountOfEntries) {
  struct Case {
    int stayTime;
    int releasedOnEntry;
  };
  // stayTime is the number of entries that pass without effect, and the one after them releases: 0
  // releases on entry 1, 2 on entry 3.
  for (const Case& c : {Case{0, 1}, Case{2, 3}}) {
    SCOPED_TRACE(c.stayTime);
    Fresh();
    eng::GameObject* shelf = TriggerBox();
    auto* body = shelf->AddComponent<eng::Rigidbody>();
    body->SetIsKinematic(true);
    auto* member = shelf->AddComponent<KinematicOffOnTrigger>();
    member->triggerTag = "Hand";
    member->stayTime = c.stayTime;
    eng::GameObject* hand = Crate("Hand");
    for (int entry = 1; entry <= c.releasedOnEntry; ++entry) {
      EXPECT_TRUE(body->isKinematic()) << "before entry " << entry;
      Launch(hand, {20, 20, 0}, {0, 0, 0});
      // The world must advance with the hand outside. Without this step the hand would be back in
      // the box before its absence was seen, and no new entry would be counted.
      Step();
      Launch(hand, {0, 0, 0}, {0, 0, 0});
      Step();
    }
    EXPECT_FALSE(body->isKinematic());
  }
}

TEST_F(BreakAndPushReactionsTest, FlyWhenHitLaunchesBackwardsOnlyAboveFlyForceAndOnce) {
  struct Case {
    float speed;
    bool flies;
  };
  // The limit is strict here, unlike the bank's: a hit at exactly flyForce = 5 does nothing, 5.5
  // launches.
  for (const Case& c : {Case{5.0f, false}, Case{5.5f, true}}) {
    SCOPED_TRACE(c.speed);
    Fresh();
    TallyLevel* level = Tally();
    // The component sits on this static box, which never moves. The body that flies is the
    // separate kinematic target.
    eng::GameObject* ball = Wall({0, 0, 0});
    ball->transform()->SetRotation(eng::Quaternion::Euler(0, 90, 0));  // forward is +x
    eng::GameObject* target = Crate();
    auto* targetBody = target->GetComponent<eng::Rigidbody>();
    targetBody->SetIsKinematic(true);
    eng::GameObject* bat = Crate("Hand");
    auto* member = ball->AddComponent<FlyWhenHit>();
    member->collisionTag = "Hand";
    member->hitRb = bat->GetComponent<eng::Rigidbody>();
    member->kinematicRb = targetBody;
    member->flyForce = 5.0f;
    member->bonusForce = 7.0f;
    Step();
    Launch(bat, {-1.05f, 0, 0}, {c.speed, 0, 0});
    Step(2);
    EXPECT_EQ(member->check, c.flies);
    EXPECT_EQ(targetBody->isKinematic(), !c.flies);
    if (c.flies) {
      // The launch speed comes from bonusForce, not from the bat: 7 along -forward, with forward
      // on +x, gives x = -7.
      EXPECT_NEAR(targetBody->velocity().x, -7.0f, 0.2f) << "back along -forward";
    }
    EXPECT_EQ(level->Counted(), c.flies ? 1 : 0);
    // A second hit at 9 m/s, above the limit in both cases. After the 5.0 case it raises the count
    // from 0 to 1; after the 5.5 case the count stays at 1.
    Launch(bat, {-1.05f, 0, 0}, {9, 0, 0});
    Step(2);
    EXPECT_EQ(level->Counted(), 1) << "a slower hit does not use it up; a launched one is done";
  }
}

TEST_F(BreakAndPushReactionsTest, FlyWhenHitLoseTakesAnyStrikerAndLosesTheLevel) {
  LevelManagerImp* level = Level();
  eng::GameObject* vase = Wall({0, 0, 0});
  eng::GameObject* shard = Crate();
  shard->GetComponent<eng::Rigidbody>()->SetIsKinematic(true);
  eng::GameObject* elbow = Crate();  // untagged
  auto* member = vase->AddComponent<FlyWhenHitLose>();
  member->hitRb = elbow->GetComponent<eng::Rigidbody>();
  member->kinematicRb = shard->GetComponent<eng::Rigidbody>();
  member->flyForce = 2.0f;
  member->bonusForce = 2.0f;
  Step();
  // 3 m/s is above flyForce = 2, and the shard leaves the way the striker was going: 3 * 2 = 6
  // along +x, not backwards as with FlyWhenHit.
  Launch(elbow, {-1.05f, 0, 0}, {3, 0, 0});
  Step(2);
  EXPECT_EQ(level->Result(), LevelResult::Lose);
  EXPECT_NEAR(shard->GetComponent<eng::Rigidbody>()->velocity().x, 6.0f, 0.2f) << "the striker's velocity × 2";
}

TEST_F(BreakAndPushReactionsTest, ForceConstraintWhenStartPushesAlongTheRightAxisOnce) {
  eng::GameObject* cart = Crate();
  eng::GameObject* arrow = eng::GameObject::Create("Arrow");
  arrow->transform()->SetRotation(eng::Quaternion::Euler(0, 0, 90));  // right is +y
  AddConfigured<ForceConstraintWhenStart>(cart, [&](ForceConstraintWhenStart& m) {
    m.rb = cart->GetComponent<eng::Rigidbody>();
    m.direction = arrow->transform();
    m.force = 3.0f;
  });
  Step();
  cart->SetActive(false);
  cart->SetActive(true);  // enabled again: no second push
  Step();
  const eng::Vector3 v = cart->GetComponent<eng::Rigidbody>()->velocity();
  // A push repeated on the second enabling would give about 6 here. The zero on x shows that the
  // arrow's right axis is used, not the cart's, which still points along +x.
  EXPECT_NEAR(v.y, 3.0f, 0.05f) << "one impulse of 3 on a 1 kg body";
  EXPECT_NEAR(v.x, 0.0f, 0.05f);
}

}  // namespace
}  // namespace stretchy::test
