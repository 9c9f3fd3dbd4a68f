/*
 * Checks reactions that switch objects on and off and those that cut or make joints on contact.
 * One test loads its wiring from level text, so a single landing sets off a chain through several
 * components; the others build bodies in code. For the joint tests the order matters: a body is
 * put in place first and then given its joint, so that it is held where the contact should happen.
 * The checks then look at whether the joint still exists, which colliders are enabled and which
 * objects are active.
 */
#include <string>

#include "engine/serialize/SceneFile.h"
#include "game/level_components/reactions/ActiveAndDeactiveWhenTouch.h"
#include "game/level_components/reactions/EventOnEnable.h"
#include "game/level_components/reactions/NewJointWhenTrigger.h"
#include "game/level_components/reactions/OnColliderWithAdditionComponent.h"
#include "game/level_components/reactions/RemoveJointOnCollider.h"
#include "game/level_components/reactions/RemoveJointWhenTouch.h"
#include "game/level_components/reactions/SwitchAdditionComponent.h"
#include "tests/game/level_components/reactions/ContactWorld.h"

namespace stretchy::test {
namespace {

class SwitchAndJointReactionsTest : public ContactWorld {
 protected:
  // A body held in the air by a fixed joint to the world.
  eng::GameObject* Hung(eng::Vector3 at, const std::string& tag = "Untagged") {
    eng::GameObject* go = Crate(tag);
    // Crate turns gravity off. It is turned on again here so that the joint is what holds the body
    // up.
    go->GetComponent<eng::Rigidbody>()->SetUseGravity(true);
    go->GetComponent<eng::Rigidbody>()->SetPosition(at);
    go->transform()->SetPosition(at);
    // Added after the move, so the joint is made with the body at `at` and not at the parking spot
    // (20, 20, 0).
    go->AddComponent<eng::FixedJoint>();
    return go;
  }
};

// The switches, wired as a level designer does: a lamp shown by a touch, a group hidden on enable.
TEST_F(SwitchAndJointReactionsTest, ALevelFileSwitchesObjectsByTouchAndOnEnable) {
  // The ball's landing hides the lamp, then shows the lamp and the trap. Enabling the trap calls
  // TurnOffAll on the crowd, which hides the sign. The trap starts inactive so that its event
  // waits for the touch.
  const char* scene = R"({"objects": [
    {"id": 1, "name": "Lamp", "active": false},
    {"id": 2, "name": "Sign"},
    {"id": 3, "name": "Crowd", "components": [{"type": "SwitchAdditionComponent", "listGameObject": [{"ref": 2}]}]},
    {"id": 4, "name": "Trap", "active": false, "components": [{"type": "EventOnEnable",
      "onEnableAction": [{"target": 3, "component": "SwitchAdditionComponent", "method": "TurnOffAll"}]}]},
    {"id": 5, "name": "Floor", "transform": {"position": [0, -0.5, 0], "scale": [20, 1, 20]},
     "components": [{"type": "BoxCollider"}, {"type": "ActiveAndDeactiveWhenTouch", "collisionTag": "Ball",
       "needActive": [{"ref": 1}, {"ref": 4}], "needDeactive": [{"ref": 1}]}]},
    {"name": "Ball", "tag": "Ball", "transform": {"position": [0, 1, 0]},
     "components": [{"type": "SphereCollider"}, {"type": "Rigidbody"}]}]})";
  std::string error;
  auto roots = eng::LoadObjectsText(scene, "switches.json", error);
  ASSERT_EQ(roots.size(), 6u) << error;
  EXPECT_TRUE(roots[1]->activeSelf());
  Step(60);
  EXPECT_TRUE(roots[0]->activeSelf()) << "hidden first, then shown: the lamp ends on";
  EXPECT_TRUE(roots[3]->activeSelf());
  EXPECT_FALSE(roots[1]->activeSelf()) << "the trap's enabling ran TurnOffAll";
  roots[2]->GetComponent<SwitchAdditionComponent>()->TurnOnAll();
  EXPECT_TRUE(roots[1]->activeSelf());
}

TEST_F(SwitchAndJointReactionsTest, EventOnEnableRunsAtEveryEnabling) {
  auto* member = eng::GameObject::Create("Door")->AddComponent<EventOnEnable>();
  int runs = 0;
  member->onEnableAction.AddListener([&] { ++runs; });
  // The object was already active when the listener was added, so that first enabling is not
  // counted. The two that follow come by different routes: the component's own switch, then the
  // object's.
  member->SetEnabled(false);
  member->SetEnabled(true);
  member->gameObject()->SetActive(false);
  member->gameObject()->SetActive(true);
  EXPECT_EQ(runs, 2) << "a list added after creation sees the two later enablings";
}

// Blades cut what hangs: only the projectile tag (or the object's own tag filter) counts.
TEST_F(SwitchAndJointReactionsTest, BladesDropTheJointOfWhatHitsThemAndSwitchTheirColliderOff) {
  struct Case {
    bool withAddition;
    const char* strikerTag;
    bool cut;
  };
  // The plain blade cuts for the Projectile tag. The one with additions goes by its own
  // collisionTag, so there Rope cuts and Projectile does not.
  for (const Case& c : {Case{false, "Projectile", true}, Case{false, "Untagged", false},
                        Case{true, "Rope", true}, Case{true, "Projectile", false}}) {
    SCOPED_TRACE(std::string(c.withAddition ? "addition / " : "plain / ") + c.strikerTag);
    Fresh();
    eng::GameObject* blade = Wall({0, 0, 0});
    eng::GameObject* reward = eng::GameObject::Create("Reward");
    reward->SetActive(false);
    if (c.withAddition) {
      auto* member = blade->AddComponent<OnColliderWithAdditionComponent>();
      member->collisionTag = "Rope";
      member->listGameObject.push_back(reward);
    } else {
      blade->AddComponent<RemoveJointOnCollider>();
    }
    eng::GameObject* striker = Crate(c.strikerTag);
    Step();
    // Centres 0.99 m apart make the two 1 m boxes overlap by 0.01 m, so there is contact without
    // any speed. The joint comes after the launch to hold the striker at this spot.
    Launch(striker, {-0.99f, 0, 0}, {0, 0, 0});  // touching the blade, held there
    striker->AddComponent<eng::FixedJoint>();
    Step(3);
    EXPECT_EQ(striker->GetComponent<eng::FixedJoint>() == nullptr, c.cut);
    // It is the blade's collider that goes off while the striker's joint is removed. In the cases
    // without a cut both stay as they were.
    EXPECT_EQ(blade->GetComponent<eng::BoxCollider>()->enabled(), !c.cut);
    EXPECT_EQ(reward->activeSelf(), c.cut && c.withAddition);
  }
}

TEST_F(SwitchAndJointReactionsTest, RemoveJointWhenTouchLetsGoAfterItsDelayUnlessDeactivatedFirst) {
  for (bool deactivated : {false, true}) {
    SCOPED_TRACE(deactivated);
    Fresh();
    eng::GameObject* lamp = Hung({0, 0, 0});
    auto* member = lamp->AddComponent<RemoveJointWhenTouch>();
    member->touchTag = "Hand";
    member->delayTime = 0.5f;
    eng::GameObject* hand = Crate("Hand");
    Step();
    // The 0.2 m gap takes about 0.07 s at 3 m/s, so with a delay of 0.5 s the release is due near
    // 0.57 s. The checks at 0.3 s and 0.7 s fall on either side of it.
    Launch(hand, {-1.2f, 0, 0}, {3, 0, 0});
    StepSeconds(0.3f);
    ASSERT_TRUE(lamp->GetComponent<eng::FixedJoint>()) << "still hanging during the delay";
    // Deactivating during the delay must drop the pending release: the joint and the collider are
    // both still there after the time has passed.
    if (deactivated) lamp->SetActive(false);
    StepSeconds(0.4f);
    EXPECT_EQ(lamp->GetComponent<eng::FixedJoint>() == nullptr, !deactivated);
    EXPECT_EQ(lamp->GetComponent<eng::BoxCollider>()->enabled(), deactivated);
  }
}

TEST_F(SwitchAndJointReactionsTest, NewJointWhenTriggerWeldsToTheFirstHandOnlyAndTheBodyFollowsIt) {
  eng::GameObject* cup = TriggerBox();
  cup->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
  auto* member = cup->AddComponent<NewJointWhenTrigger>();
  eng::GameObject* hand = Crate("Hand");
  eng::GameObject* other = Crate("Hand");
  Step();
  Launch(hand, {0, 0, 0}, {0, 0, 0});
  Step(2);
  ASSERT_TRUE(member->check);
  auto* joint = cup->GetComponent<eng::FixedJoint>();
  ASSERT_TRUE(joint);
  EXPECT_EQ(joint->connectedBody(), hand->GetComponent<eng::Rigidbody>());
  // The second hand carries the same tag and is placed well inside the trigger, so only the
  // earlier weld can keep it from taking over the joint.
  Launch(other, {0.2f, 0, 0}, {0, 0, 0});
  Step(2);
  EXPECT_EQ(joint->connectedBody(), hand->GetComponent<eng::Rigidbody>()) << "first time only";
  // Alone, the hand would rise 1 m in half a second. The bound of 0.3 m leaves room for the speed
  // it loses in pulling the cup along.
  Launch(hand, {0, 0, 0}, {0, 2, 0});
  StepSeconds(0.5f);
  EXPECT_GT(cup->transform()->position().y, 0.3f) << "the cup goes where the hand goes";
}

}  // namespace
}  // namespace stretchy::test
