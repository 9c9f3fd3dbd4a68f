/*
 * Copies object trees, from live objects or from a template file, and checks what the copies are
 * wired to. InstantiateTest loads a rig whose references point both inside and outside its own
 * tree; TemplateTest writes a template in SetUp, then instantiates it from code or places it in
 * scene text. References inside the source tree must land in the new copy, while others keep their
 * target. Probe::log and Counter::calls are static records compared as whole lists, so the order
 * of wake-ups and calls is part of the result.
 */
#include <nlohmann/json.hpp>

#include "tests/engine/serialize/SerializeTestKit.h"

namespace sertest {
namespace {

using eng::GameObject;
using eng::Quaternion;
using eng::Vector3;

// Nothing is loaded until a test calls LoadRig, so a test decides itself what happens before and
// after.
class InstantiateTest : public SerializeTest {
 protected:
  // Root (1) with a child Hand (2) holding a Counter; the root's AllFields points at the hand,
  // its counter, itself, and an outside object (3); its event list calls the hand.
  std::vector<GameObject*> LoadRig() {
    // Load returns the top-level objects, so the result has two entries: the rig at 0 and the
    // outside object at 1. The hand is reached through its parent. The pose checks count from the
    // rig's position [1, 0, 0], and the hand's counter starts at 7 so that one Add of 1 shows as
    // 8.
    return Load(R"({"objects": [
      {"id": 1, "name": "Rig", "transform": {"position": [1, 0, 0]},
       "components": [{"type": "Probe", "label": "rig"},
                      {"type": "AllFields", "go": {"ref": 2}, "counter": {"ref": 2}, "tr": {"ref": 1},
                       "statsList": [{"hp": 5}],
                       "onFire": [{"target": 2, "component": "Counter", "method": "Add", "arg": 1},
                                  {"target": 2, "component": "Counter", "method": "Link", "arg": {"ref": 2}}]}],
       "children": [{"id": 2, "name": "Hand", "transform": {"position": [0, 1, 0]},
                     "components": [{"type": "Counter", "value": 7}, {"type": "AllFields", "go": {"ref": 3}}]}]},
      {"id": 3, "name": "World"}]})");
  }
};

TEST_F(InstantiateTest, ReferencesInsideTheCopyMoveToTheCopyAndOutsideOnesStay) {
  auto roots = LoadRig();
  ASSERT_EQ(roots.size(), 2u);
  GameObject* original = roots[0];
  GameObject* copy = eng::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Rig(Clone)");
  // Taken from the copy, not the original: a reference that still pointed at the original's hand
  // would fail the comparisons below.
  GameObject* hand = copy->transform()->GetChild(0)->gameObject();
  auto* all = copy->GetComponent<AllFields>();
  EXPECT_EQ(all->go.Get(), hand);
  EXPECT_EQ(all->counter.Get(), hand->GetComponent<Counter>());
  EXPECT_EQ(all->tr.Get(), copy->transform());
  // at() throws on an empty list, so a list that was not copied fails the test instead of being
  // read out of range.
  EXPECT_EQ(all->statsList.at(0).hp, 5);
  EXPECT_EQ(hand->GetComponent<Counter>()->value, 7);
  EXPECT_EQ(hand->GetComponent<AllFields>()->go.Get(), roots[1]);  // outside: kept
  EXPECT_TRUE(copy->transform()->position() == Vector3(1, 0, 0));
  // Runs the two calls in list order. The call target and the object passed to Link are references
  // too and must have moved with the copy. The original's hand is also named Hand, so the log text
  // does not settle which one ran; the counters do, with 7 + 1 = 8 in the copy and still 7 in the
  // original.
  all->onFire.Invoke();
  EXPECT_EQ(Counter::calls, (std::vector<std::string>{"Hand.Add(1)", "Link(Hand)"}));
  EXPECT_EQ(hand->GetComponent<Counter>()->value, 8);
  EXPECT_EQ(original->transform()->GetChild(0)->gameObject()->GetComponent<Counter>()->value, 7);
}

TEST_F(InstantiateTest, CopyAwakensOnlyOnceWholeAndOnlyIfActive) {
  auto roots = LoadRig();
  // Whatever the rig logged while it was loaded and stepped is dropped here, so the comparison
  // below sees the copy's entries alone.
  Step();
  Probe::log.clear();
  // Awake sees the copied fields: the label comes from the original.
  GameObject* copy = eng::Instantiate(roots[0]);
  // No Step comes between Instantiate and this check: an active copy wakes inside the call.
  EXPECT_EQ(Probe::log, (std::vector<std::string>{"Awake rig", "OnEnable rig"}));
  Probe::log.clear();
  // The copy takes over the inactive state of its source, which puts off Awake as well as OnEnable
  // until the first SetActive(true).
  roots[0]->SetActive(false);
  GameObject* sleeping = eng::Instantiate(roots[0]);
  EXPECT_TRUE(Probe::log.empty());
  EXPECT_FALSE(sleeping->activeSelf());
  sleeping->SetActive(true);
  EXPECT_EQ(Probe::log, (std::vector<std::string>{"Awake rig", "OnEnable rig"}));
  EXPECT_NE(copy, sleeping);
}

TEST_F(InstantiateTest, ParentingKeepsLocalOrWorldPose) {
  auto roots = LoadRig();
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition(Vector3(0, 0, 5));
  // Without the flag the local position (1, 0, 0) is kept, so the parent's (0, 0, 5) is added to
  // it and the world position becomes (1, 0, 5).
  GameObject* local = eng::Instantiate(roots[0], parent->transform());
  EXPECT_TRUE(local->transform()->localPosition() == Vector3(1, 0, 0));
  EXPECT_TRUE(local->transform()->position() == Vector3(1, 0, 5));
  // With true the world pose is kept instead; under this unrotated parent that means a local
  // position of (1, 0, -5).
  GameObject* world = eng::Instantiate(roots[0], parent->transform(), true);
  EXPECT_TRUE(world->transform()->position() == Vector3(1, 0, 0));
  // The given pose replaces the rig's own position, it is not added to it.
  GameObject* placed = eng::Instantiate(roots[0], Vector3(3, 3, 3), Quaternion::Euler(0, 90, 0));
  EXPECT_TRUE(placed->transform()->position() == Vector3(3, 3, 3));
  // Passing a component copies the whole object it sits on and returns the matching component of
  // the copy. The hand is the root of this copy, so it gets the (Clone) suffix that it does not
  // get as a child.
  Counter* counter = eng::Instantiate(roots[0]->transform()->GetChild(0)->gameObject()->GetComponent<Counter>());
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->gameObject()->name(), "Hand(Clone)");
  EXPECT_EQ(counter->value, 7);
}

class TemplateTest : public SerializeTest {
 protected:
  void SetUp() override {
    SerializeTest::SetUp();
    // The go reference checks wiring inside one instance, and a Probe on both levels makes the
    // wake order visible. The tmpl field names the file it stands in, which is allowed because it
    // only refers to the template; placing a template among its own children is refused.
    Write("templates/Arm.json", R"({"id": 1, "name": "Arm", "transform": {"position": [0, 2, 0]},
      "components": [{"type": "Probe", "label": "arm"},
                     {"type": "AllFields", "go": {"ref": 2}, "tmpl": "templates/Arm.json"}],
      "children": [{"id": 2, "name": "Hand", "components": [{"type": "Counter", "value": 1},
                                                           {"type": "Probe", "label": "hand"}]}]})");
  }
};

TEST_F(TemplateTest, InstancesAreIndependentCopiesWiredInsideThemselves) {
  eng::Template arm = eng::LoadTemplate("templates/Arm.json");
  ASSERT_TRUE(arm) << log.Dump();
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition(Vector3(10, 0, 0));
  // The two overloads treat the template's position (0, 2, 0) differently: under the parent it is
  // added, giving (10, 2, 0), while an explicit pose replaces it, giving (0, 0, 4).
  GameObject* a = eng::Instantiate(arm, parent->transform());
  GameObject* b = eng::Instantiate(arm, Vector3(0, 0, 4), Quaternion::identity());
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->name(), "Arm(Clone)");
  EXPECT_TRUE(a->transform()->position() == Vector3(10, 2, 0));
  EXPECT_TRUE(b->transform()->position() == Vector3(0, 0, 4));
  GameObject* handA = a->transform()->Find("Hand")->gameObject();
  GameObject* handB = b->transform()->Find("Hand")->gameObject();
  EXPECT_EQ(a->GetComponent<AllFields>()->go.Get(), handA);
  EXPECT_EQ(b->GetComponent<AllFields>()->go.Get(), handB);
  EXPECT_EQ(a->GetComponent<AllFields>()->tmpl, arm);  // a template may name itself
  // Changed after both instances exist, so a counter shared between them would show 9 in the
  // second one too.
  handA->GetComponent<Counter>()->value = 9;
  EXPECT_EQ(handB->GetComponent<Counter>()->value, 1);
  // Within an instance the parent is awoken and enabled before its child, and the first instance
  // is finished before the second begins.
  EXPECT_EQ(Probe::log, (std::vector<std::string>{"Awake arm", "OnEnable arm", "Awake hand", "OnEnable hand",
                                                  "Awake arm", "OnEnable arm", "Awake hand", "OnEnable hand"}));
  // The typed form looks at the root alone: the Hand below does have a Counter, yet the result is
  // null and an error is logged. These calls stand after the Probe::log comparison because further
  // instances would add entries to it.
  Counter* typed = eng::Instantiate<Counter>(arm);
  EXPECT_EQ(typed, nullptr);  // the root has no Counter
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "has no Counter component"));
  EXPECT_NE(eng::Instantiate<Probe>(arm), nullptr);
}

TEST_F(TemplateTest, PlacedTemplatesTakeTheirOwnNamePoseAndOverrides) {
  std::string error;
  auto refused = eng::LoadObjectsText(R"({"objects": [
    {"template": "templates/Arm.json", "id": 5},
    {"id": 6, "name": "User", "components": [{"type": "AllFields", "counter": {"ref": 5, "component": "Counter"}}]}]})",
                                      "p.json", error);
  // A reference to a placed template's root can only name components the template's root has.
  EXPECT_TRUE(refused.empty());
  // The placement gives no name of its own, so the message uses the template's.
  EXPECT_NE(error.find("object 'Arm' (id 5) has no Counter component"), std::string::npos) << error;
  // An override picks its component by type on the child at its path, or on the template's root
  // when it has no path.
  auto roots = Load(R"({"objects": [
    {"template": "templates/Arm.json", "id": 5, "name": "LeftArm", "active": false,
     "transform": {"position": [-1, 0, 0]},
     "overrides": [{"path": "Hand", "type": "Counter", "value": 40}, {"type": "Probe", "label": "left"}]},
    {"id": 6, "name": "User", "components": [{"type": "AllFields", "go": {"ref": 5}}]}]})");
  ASSERT_EQ(roots.size(), 2u);
  GameObject* arm = roots[0];
  EXPECT_EQ(arm->name(), "LeftArm");
  EXPECT_FALSE(arm->activeSelf());
  // The placement's position replaces the template's (0, 2, 0), so y is 0 and not 2.
  EXPECT_TRUE(arm->transform()->localPosition() == Vector3(-1, 0, 0));
  EXPECT_EQ(arm->transform()->Find("Hand")->gameObject()->GetComponent<Counter>()->value, 40);
  EXPECT_EQ(arm->GetComponent<Probe>()->label, "left");
  EXPECT_EQ(roots[1]->GetComponent<AllFields>()->go.Get(), arm);
  EXPECT_TRUE(Probe::log.empty());  // inactive: not awoken
}

TEST_F(TemplateTest, AReferenceWithAPathNamesAChildInsideAPlacedTemplate) {
  auto roots = Load(R"({"objects": [
    {"name": "Holder", "children": [{"template": "templates/Arm.json", "id": 5, "name": "LeftArm"}]},
    {"id": 6, "name": "User", "components": [{"type": "AllFields",
      "counter": {"ref": 5, "path": "Hand", "component": "Counter"}, "go": {"ref": 5, "path": "Hand"}}]}]})");
  ASSERT_EQ(roots.size(), 2u) << log.Dump();
  // This path starts below Holder and so includes the placed name LeftArm, while the path in a
  // reference starts below the placed root and is just Hand.
  eng::GameObject* hand = roots[0]->transform()->Find("LeftArm/Hand")->gameObject();
  EXPECT_EQ(roots[1]->GetComponent<AllFields>()->counter.Get(), hand->GetComponent<Counter>());
  EXPECT_EQ(roots[1]->GetComponent<AllFields>()->go.Get(), hand);

  struct Case {
    const char* ref;
    const char* error;
  };
  const Case cases[] = {
      {R"({"ref": 5, "path": "Foot"})", "object 'Arm' (id 5) has no child at 'Foot'"},
      {R"({"ref": 5, "path": "Hand/Finger"})", "has no child at 'Hand/Finger'"},
      {R"({"ref": 5, "path": 3})", "\"path\" in a reference is a child path"},
  };
  for (const Case& c : cases) {
    std::string error;
    // The scene loaded above is still alive, so the check compares with a count taken just before
    // the attempt and not with zero.
    const size_t before = ObjectCount();
    // The case's reference is pasted in as the value of go; the tail then closes the component,
    // its list, the object, the object list and the file.
    auto refused = eng::LoadObjectsText(std::string(R"({"objects": [{"template": "templates/Arm.json", "id": 5},
      {"name": "User", "components": [{"type": "AllFields", "go": )") + c.ref + "}]}]}", "p.json", error);
    EXPECT_TRUE(refused.empty()) << c.ref;
    EXPECT_EQ(ObjectCount(), before) << "nothing created for " << c.ref;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST_F(TemplateTest, TemplateErrorsAreReportedAndCreateNothing) {
  // Expanding this file would never end, since its child is the file itself.
  Write("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "templates/Loop.json"}]})");
  std::string error;
  EXPECT_FALSE(eng::LoadTemplate("templates/Loop.json", error));
  EXPECT_NE(error.find("places itself inside itself"), std::string::npos) << error;
  EXPECT_FALSE(eng::LoadTemplate("templates/Missing.json", error));
  EXPECT_NE(error.find("templates/Missing.json: cannot read the file"), std::string::npos) << error;
  size_t before = ObjectCount();
  // No error string is passed here, so the failure shows as a null result and a log entry, with no
  // object left behind.
  EXPECT_EQ(eng::Instantiate(eng::Template("templates/Missing.json")), nullptr);
  EXPECT_EQ(ObjectCount(), before);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "SERIALIZE: templates/Missing.json: cannot read the file"));
  std::string overrideError;
  // The message gives a path into the scene text, not into the template: the first override of the
  // first object.
  eng::LoadObjectsText(R"({"objects": [{"template": "templates/Arm.json", "overrides": [{"path": "Foot", "type": "Counter"}]}]})",
                       "o.json", overrideError);
  EXPECT_NE(overrideError.find("/objects/0/overrides/0: the template has no child 'Foot'"), std::string::npos)
      << overrideError;
}

}  // namespace
}  // namespace sertest
