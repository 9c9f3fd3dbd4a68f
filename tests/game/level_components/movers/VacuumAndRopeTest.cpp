// The vacuum's suction, and ropes built from a level file that hang and swing under real Bullet.
#include <string>

#include "engine/physics/HingeJoint.h"
#include "engine/serialize/SceneFile.h"
#include "game/level_components/movers/RopeGenerateOld.h"
#include "game/level_components/movers/VacuumOnTrigger.h"
#include "tests/game/level_components/reactions/ContactWorld.h"

namespace stretchy::test {
namespace {

// Fixture for the vacuum tests, which steer suction by moving the nozzle to the crumb or away from
// it. The rope tests use only the world and log it inherits.
class VacuumAndRopeTest : public ContactWorld {
 protected:
  // A crumb resting on the floor at x = 0 and a 1 m nozzle trigger parked far away.
  void Crumbs(float power) {
    Floor();
    crumb = Ball({0, 0.5f, 0});
    AddConfigured<VacuumOnTrigger>(crumb, [&](VacuumOnTrigger& v) { v.power = power; });
    nozzle = eng::GameObject::Create("Nozzle");
    nozzle->SetTag("Finish");
    // Far enough away that nothing overlaps until a test moves the nozzle.
    nozzle->transform()->SetPosition({10, 10, 0});
    nozzle->transform()->SetLocalScale({1.6f, 1.6f, 1.6f});
    // A trigger reports the overlap without pushing the crumb aside.
    nozzle->AddComponent<eng::BoxCollider>()->SetIsTrigger(true);
  }
  VacuumOnTrigger* Vacuum() const { return crumb->GetComponent<VacuumOnTrigger>(); }
  eng::Rigidbody* Body() const { return crumb->GetComponent<eng::Rigidbody>(); }

  // Both stay null until Crumbs() has run, so Vacuum() and Body() must not be called before it.
  eng::GameObject* crumb = nullptr;
  eng::GameObject* nozzle = nullptr;
};

TEST_F(VacuumAndRopeTest, TheNozzleSucksTheCrumbInAndCountsIt) {
  TallyLevel* level = Tally();
  Crumbs(0.05f);
  Step(5);
  nozzle->transform()->SetPosition({0, 1.2f, 0});
  ASSERT_TRUE(StepUntil([&] { return Vacuum()->IsSucking(); }, 10));
  // While sucked in, the crumb is moved by the component, so gravity and contacts must not act on
  // it.
  EXPECT_TRUE(Body()->isKinematic());
  // 0.7 / 0.05 is 14 frames, well inside the limit of 30. Arrival shows as the crumb switching
  // itself off.
  EXPECT_TRUE(StepUntil([&] { return !crumb->activeSelf(); }, 30)) << "0.7 m at 0.05 m per frame";
  EXPECT_EQ(level->Counted(), 1);
  Step(10);
  EXPECT_EQ(level->Counted(), 1) << "counted once";
}

TEST_F(VacuumAndRopeTest, ACrumbLeftMidWayDropsAndCanBeSuckedAgain) {
  TallyLevel* level = Tally();
  // At 0.01 m per frame the 0.7 m would take 70 frames, so the crumb is still on its way after the
  // 20 stepped below, at a height of about 0.7.
  Crumbs(0.01f);
  Step(5);
  nozzle->transform()->SetPosition({0, 1.2f, 0});
  ASSERT_TRUE(StepUntil([&] { return Vacuum()->IsSucking(); }, 10));
  Step(20);
  const float lifted = crumb->transform()->position().y;
  EXPECT_GT(lifted, 0.6f) << "on its way up";
  nozzle->transform()->SetPosition({10, 10, 0});
  ASSERT_TRUE(StepUntil([&] { return !Vacuum()->IsSucking(); }, 10));
  // The body has to be handed back to physics, or the crumb would hang in the air.
  EXPECT_FALSE(Body()->isKinematic());
  Step(60);
  // The crumb rests at 0.5, so 0.55 leaves a little room for settling.
  EXPECT_LT(crumb->transform()->position().y, 0.55f) << "dropped back under physics";
  EXPECT_TRUE(crumb->activeSelf());
  EXPECT_EQ(level->Counted(), 0);

  nozzle->transform()->SetPosition({0, 1.2f, 0});
  // The full lift needs about 70 frames again; suction must not depend on this being the first
  // contact.
  EXPECT_TRUE(StepUntil([&] { return !crumb->activeSelf(); }, 200)) << "caught again";
  EXPECT_EQ(level->Counted(), 1);
}

TEST_F(VacuumAndRopeTest, OtherTagsDoNotSuck) {
  Crumbs(0.05f);
  // Changed before the nozzle moves, so the crumb never meets it under the accepted tag.
  nozzle->SetTag("Untagged");
  Step(5);
  nozzle->transform()->SetPosition({0, 1.2f, 0});
  Step(20);
  EXPECT_FALSE(Vacuum()->IsSucking());
  EXPECT_TRUE(crumb->activeSelf());
}

// A rope of five 0.2 m links hung from a hook at y 3.1, with a candy on its end, as a level has it.
constexpr const char* kRope = R"({"objects": [
  {"id": 1, "name": "Rope", "components": [{"type": "RopeGenerateOld", "ropeChildFirst": {"ref": 2},
    "ropeBase": {"ref": 1, "component": "Transform"}, "endJoint": {"ref": 3, "component": "HingeJoint"},
    "ropeLength": 4, "offset": -0.2}],
   "children": [
    {"id": 2, "name": "Link", "transform": {"position": [0, 3, 0]}, "components": [
      {"type": "BoxCollider", "size": [0.06, 0.18, 0.06]}, {"type": "Rigidbody", "mass": 0.05},
      {"type": "HingeJoint", "anchor": [0, 0.1, 0], "axis": [0, 0, 1]}]}]},
  {"id": 3, "name": "Candy", "transform": {"position": [0, 2, 0]}, "components": [
    {"type": "SphereCollider", "radius": 0.1}, {"type": "Rigidbody", "mass": 0.3},
    {"type": "HingeJoint", "anchor": [0, 0.1, 0], "axis": [0, 0, 1]}]}]})";

TEST_F(VacuumAndRopeTest, TheGeneratedRopeIsLinkedEndToEndAndHangsAndSwings) {
  std::string error;
  auto roots = eng::LoadObjectsText(kRope, "rope.json", error);
  // The link is a child of the rope, which leaves two roots: the rope and the candy.
  ASSERT_EQ(roots.size(), 2u) << error;
  Step(1);
  auto* rope = roots[0]->GetComponent<RopeGenerate>();
  // ropeLength is 4 and counts the copies; the first link makes five.
  ASSERT_EQ(rope->Links().size(), 5u);
  EXPECT_EQ(roots[0]->transform()->childCount(), 5) << "the copies sit under ropeBase beside the first";
  for (size_t i = 1; i < rope->Links().size(); ++i) {
    SCOPED_TRACE(i);
    eng::GameObject* link = rope->Links()[i].Get();
    // Each copy hangs 0.2 m below the one before, so the last, at i = 4, sits at 2.2.
    EXPECT_NEAR(link->transform()->position().y, 3.0f - 0.2f * static_cast<float>(i), 1e-4f);
    // Each link's joint holds on to the body just above it. The first link is left out because it
    // has no link above.
    EXPECT_EQ(link->GetComponent<eng::HingeJoint>()->connectedBody(),
              rope->Links()[i - 1]->GetComponent<eng::Rigidbody>());
  }
  eng::GameObject* candy = roots[1];
  EXPECT_EQ(candy->GetComponent<eng::HingeJoint>()->connectedBody(),
            rope->Links().back()->GetComponent<eng::Rigidbody>());

  // Two seconds let the rope settle. Five links of 0.2 m below the hook at 3.1 end at 2.1, and the
  // candy's centre lies 0.1 lower, at 2.0.
  Step(120);
  EXPECT_NEAR(candy->transform()->position().y, 2.0f, 0.1f) << "hangs from the hook";
  candy->GetComponent<eng::Rigidbody>()->SetVelocity({3, 0, 0});
  float widest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    Step(1);
    const eng::Vector3 at = candy->transform()->position();
    widest = std::max(widest, at.x);
    // The straight rope puts the candy 1.1 m from the hook, so 1.25 allows for some give in the
    // joints but not for a broken link.
    EXPECT_LT(eng::Vector3::Distance(at, {0, 3.1f, 0}), 1.25f) << "the links hold together";
  }
  EXPECT_GT(widest, 0.3f) << "swings out";
}

TEST_F(VacuumAndRopeTest, ARopeWithoutAHingedFirstLinkIsRefusedWithAWarning) {
  auto* rope = eng::GameObject::Create("Rope")->AddComponent<RopeGenerate>();
  // This link has no hinge joint, so there is nothing to hang the copies by.
  rope->ropeChildFirst = eng::GameObject::Create("Link");
  rope->ropeLength = 3;
  Step(1);
  // A refused rope holds no links at all, not even the first one it was given.
  EXPECT_TRUE(rope->Links().empty());
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "needs a first link"));
}

}  // namespace
}  // namespace stretchy::test
