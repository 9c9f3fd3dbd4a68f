// Who hears about a contact, when, and what the report carries.
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace eng::test {
namespace {

class ContactReports : public PhysicsFixture {};

TEST_F(ContactReports, FallingBoxGetsEnterThenStayEveryStepThenExit) {
  GameObject* ground = Ground();
  GameObject* box = Box("Box", {0.0f, 0.7f, 0.0f});
  Body(box);
  Record(ground);
  Record(box);
  ASSERT_TRUE(StepUntil([&] { return !reports.lines.empty(); }, 60, kStep)) << "the box never landed";
  EXPECT_EQ(reports.lines, (std::vector<std::string>{"Ground:Enter(Box)", "Box:Enter(Ground)"}));

  reports.lines.clear();
  Steps(3);
  EXPECT_EQ(reports.Count("Ground:Stay(Box)"), 3) << reports.Joined();
  EXPECT_EQ(reports.Count("Box:Stay(Ground)"), 3) << reports.Joined();
  EXPECT_FALSE(reports.Has("Box:Enter(Ground)"));

  reports.lines.clear();
  box->transform()->SetPosition({0.0f, 5.0f, 0.0f});  // a teleport ends the contact
  Steps(1);
  EXPECT_EQ(reports.lines, (std::vector<std::string>{"Ground:Exit(Box)", "Box:Exit(Ground)"}));
  reports.lines.clear();
  Steps(3);
  EXPECT_TRUE(reports.lines.empty()) << reports.Joined();
}

// Two overlapping boxes in every body combination: a collision needs a non-kinematic body on
// one side, a trigger needs a body (kinematic counts) on one side.
struct PairCase {
  const char* name;
  int bodyA;  // 0 none, 1 dynamic, 2 kinematic
  int bodyB;
  bool triggerB;
  const char* expectA;  // the report A gets on the first step, "" for none
};

class PairRules : public PhysicsFixture, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairRules, ReportsFollowTheBodies) {
  const PairCase& c = GetParam();
  Physics::SetGravity(Vector3::zero());
  GameObject* a = Box("A", {0.0f, 0.0f, 0.0f});
  GameObject* b = Box("B", {0.9f, 0.0f, 0.0f});
  auto body = [&](GameObject* go, int kind) {
    if (kind == 0) return;
    Body(go)->SetIsKinematic(kind == 2);
  };
  body(a, c.bodyA);
  body(b, c.bodyB);
  b->GetComponent<BoxCollider>()->SetIsTrigger(c.triggerB);
  Record(a);
  Record(b);
  Steps(1);
  if (std::string(c.expectA).empty()) {
    EXPECT_TRUE(reports.lines.empty()) << c.name << ": " << reports.Joined();
    return;
  }
  EXPECT_TRUE(reports.Has(std::string("A:") + c.expectA + "(B)")) << c.name << ": " << reports.Joined();
  // The other side hears the same kind of report.
  EXPECT_TRUE(reports.Has(std::string("B:") + c.expectA + "(A)")) << c.name << ": " << reports.Joined();
  EXPECT_EQ(reports.lines.size(), 2u) << c.name << ": " << reports.Joined();
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, PairRules,
    ::testing::Values(PairCase{"static-static", 0, 0, false, ""}, PairCase{"dynamic-static", 1, 0, false, "Enter"},
                      PairCase{"dynamic-dynamic", 1, 1, false, "Enter"},
                      PairCase{"kinematic-static", 2, 0, false, ""}, PairCase{"kinematic-kinematic", 2, 2, false, ""},
                      PairCase{"kinematic-dynamic", 2, 1, false, "Enter"},
                      PairCase{"static-trigger", 0, 0, true, ""},
                      PairCase{"kinematic-trigger", 2, 0, true, "TriggerEnter"},
                      PairCase{"dynamic-trigger", 1, 0, true, "TriggerEnter"},
                      PairCase{"static-kinematic trigger", 0, 2, true, "TriggerEnter"}),
    [](const ::testing::TestParamInfo<PairCase>& param) {
      std::string n = param.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(ContactReports, TriggerEnterStayExitAsABodyPassesThrough) {
  GameObject* gate = Box("Gate", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.2f});
  gate->GetComponent<BoxCollider>()->SetIsTrigger(true);
  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition({0.0f, 0.0f, -1.0f});
  ball->AddComponent<SphereCollider>()->SetRadius(0.2f);
  Rigidbody* rb = Body(ball);
  rb->SetUseGravity(false);
  rb->SetVelocity({0.0f, 0.0f, 2.0f});
  Record(gate);
  Record(ball);
  Steps(60);
  // Passed through untouched, with one enter, stays while inside, one exit.
  EXPECT_NEAR(rb->velocity().z, 2.0f, 1e-3f);
  EXPECT_EQ(reports.Count("Gate:TriggerEnter(Ball)"), 1) << reports.Joined();
  EXPECT_EQ(reports.Count("Ball:TriggerEnter(Gate)"), 1);
  EXPECT_EQ(reports.Count("Gate:TriggerExit(Ball)"), 1);
  EXPECT_EQ(reports.Count("Ball:TriggerExit(Gate)"), 1);
  EXPECT_GE(reports.Count("Gate:TriggerStay(Ball)"), 5);
  EXPECT_FALSE(reports.Has("Gate:Enter(Ball)"));
  auto at = [&](const std::string& l) { return std::find(reports.lines.begin(), reports.lines.end(), l) - reports.lines.begin(); };
  EXPECT_LT(at("Gate:TriggerEnter(Ball)"), at("Gate:TriggerStay(Ball)"));
  EXPECT_LT(at("Gate:TriggerStay(Ball)"), at("Gate:TriggerExit(Ball)"));
}

TEST_F(ContactReports, CompoundBodyReportsPerColliderToChildAndBodyObjects) {
  GameObject* ground = Ground();
  GameObject* cart = GameObject::Create("Cart");
  cart->transform()->SetPosition({0.0f, 0.6f, 0.0f});
  Box("WheelL", {-1.0f, 0.6f, 0.0f}, {0.5f, 0.5f, 0.5f}, cart->transform());
  Box("WheelR", {1.0f, 0.6f, 0.0f}, {0.5f, 0.5f, 0.5f}, cart->transform());
  Rigidbody* rb = Body(cart);
  Recorder* groundLog = Record(ground);
  Record(cart);
  Record(cart->transform()->Find("WheelL")->gameObject());
  EXPECT_NEAR(rb->centerOfMass().x, 0.0f, 1e-4f);
  ASSERT_TRUE(StepUntil([&] { return reports.Has("WheelL:Enter(Ground)"); }, 60, kStep)) << reports.Joined();
  // Both wheels land together: the ground sees the cart (the body's object) twice, the cart
  // hears both wheels' contacts, the wheel with a script hears its own.
  EXPECT_EQ(reports.Count("Ground:Enter(Cart)"), 2) << reports.Joined();
  EXPECT_EQ(reports.Count("Cart:Enter(Ground)"), 2);
  EXPECT_EQ(reports.Count("WheelL:Enter(Ground)"), 1);
  EXPECT_EQ(reports.Count("WheelR:Enter(Ground)"), 0);  // no script there
  EXPECT_EQ(groundLog->last.rigidbody(), rb);
  ASSERT_NE(groundLog->last.collider(), nullptr);
  EXPECT_NE(groundLog->last.collider()->gameObject(), cart) << "the collider is the wheel's";
}

TEST_F(ContactReports, ColliderOnTheBodyObjectHearsEachReportOnce) {
  Ground();
  GameObject* box = Box("Box", {0.0f, 0.6f, 0.0f});
  Body(box);
  Record(box);
  ASSERT_TRUE(StepUntil([&] { return !reports.lines.empty(); }, 60, kStep));
  EXPECT_EQ(reports.lines, std::vector<std::string>{"Box:Enter(Ground)"});
}

TEST_F(ContactReports, CollisionCarriesNormalsImpulseAndImpactVelocity) {
  GameObject* ground = Ground();
  GameObject* box = Box("Box", {0.0f, 2.5f, 0.0f});
  Body(box);
  Recorder* boxLog = Record(box);
  Recorder* groundLog = Record(ground);
  ASSERT_TRUE(StepUntil([&] { return reports.Has("Box:Enter(Ground)"); }, 120, kStep));
  const Collision& c = boxLog->last;
  EXPECT_EQ(c.gameObject(), ground);
  EXPECT_EQ(c.transform(), ground->transform());
  EXPECT_EQ(c.rigidbody(), nullptr);
  ASSERT_GE(c.contactCount(), 1);
  for (const ContactPoint& p : c.contacts()) {
    EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f) << "from the ground towards the box";
    EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
    EXPECT_EQ(p.thisCollider.Get(), box->GetComponent<Collider>());
    EXPECT_EQ(p.otherCollider.Get(), ground->GetComponent<Collider>());
  }
  // Fell about 2 m: the ground came at it at about sqrt(2 g h) before the step stopped it.
  EXPECT_NEAR(c.relativeVelocity().y, std::sqrt(2.0f * 9.81f * 2.0f), 0.6f);
  EXPECT_GT(c.impulse().y, 1.0f);
  EXPECT_NEAR(groundLog->last.GetContact(0).normal.y, -1.0f, 1e-3f);
  EXPECT_NEAR(groundLog->last.impulse().y, -c.impulse().y, 1e-4f);
  EXPECT_NEAR(groundLog->last.relativeVelocity().y, -c.relativeVelocity().y, 1e-4f);
}

TEST_F(ContactReports, DisabledOrDestroyedColliderEndsThePairWithoutExit) {
  Ground();
  GameObject* a = Box("A", {-2.0f, 0.5f, 0.0f});
  GameObject* b = Box("B", {2.0f, 0.5f, 0.0f});
  Body(a);
  Body(b);
  Record(GameObject::Find("Ground"));
  Steps(10);
  ASSERT_TRUE(reports.Has("Ground:Stay(A)") && reports.Has("Ground:Stay(B)")) << reports.Joined();
  reports.lines.clear();
  a->GetComponent<BoxCollider>()->SetEnabled(false);
  Object::Destroy(b);
  Steps(1);  // B lives to the end of this frame, as every destroyed object does
  EXPECT_FALSE(reports.Has("Ground:Stay(A)")) << reports.Joined();
  reports.lines.clear();
  Steps(3);
  EXPECT_FALSE(reports.Has("Ground:Exit(A)")) << reports.Joined();
  EXPECT_FALSE(reports.Has("Ground:Exit(B)")) << reports.Joined();
  EXPECT_FALSE(reports.Has("Ground:Stay(B)"));
  // A is still above the ground, so enabling it again is a fresh contact.
  a->transform()->SetPosition({-2.0f, 0.5f, 0.0f});
  a->GetComponent<BoxCollider>()->SetEnabled(true);
  Steps(2);
  EXPECT_EQ(reports.Count("Ground:Enter(A)"), 1) << reports.Joined();
}

// The pump reuses last step's pair order while the same pairs come in the same order; a step
// that trades one pair for another (as many as before) must still be told apart.
TEST_F(ContactReports, TradingOnePairForAnotherInOneStepReportsBoth) {
  Physics::SetGravity(Vector3::zero());
  GameObject* p = Box("P", {0.0f, 0.0f, 0.0f});
  GameObject* q = Box("Q", {10.0f, 0.0f, 0.0f});
  GameObject* r = Box("R", {20.0f, 0.0f, 0.0f});
  GameObject* x = Box("X", {0.0f, 0.95f, 0.0f});
  GameObject* y = Box("Y", {10.0f, 0.95f, 0.0f});
  Body(x);
  Body(y);
  for (GameObject* go : {p, q, r, x, y}) Record(go);
  Steps(3);
  ASSERT_TRUE(reports.Has("P:Stay(X)") && reports.Has("Q:Stay(Y)")) << reports.Joined();
  reports.lines.clear();
  x->transform()->SetPosition({20.0f, 0.95f, 0.0f});  // from P onto R
  Steps(1);
  EXPECT_EQ(reports.Count("P:Exit(X)"), 1) << reports.Joined();
  EXPECT_EQ(reports.Count("R:Enter(X)"), 1) << reports.Joined();
  EXPECT_EQ(reports.Count("X:Enter(R)"), 1) << reports.Joined();
  EXPECT_EQ(reports.Count("Q:Stay(Y)"), 1) << reports.Joined();
  EXPECT_EQ(reports.lines.size(), 6u) << reports.Joined();
  reports.lines.clear();
  Steps(2);
  EXPECT_EQ(reports.Count("R:Stay(X)"), 2) << reports.Joined();
  EXPECT_EQ(reports.Count("Q:Stay(Y)"), 2) << reports.Joined();
  EXPECT_EQ(reports.lines.size(), 8u) << reports.Joined();
}

TEST_F(ContactReports, SleepingBodiesGetNoStay) {
  Ground();
  GameObject* box = Box("Box", {0.0f, 0.5f, 0.0f});
  Rigidbody* rb = Body(box);
  Record(box);
  ASSERT_TRUE(StepUntil([&] { return rb->IsSleeping(); }, 400, kStep)) << "a resting box should fall asleep";
  reports.lines.clear();
  Steps(10);
  EXPECT_TRUE(reports.lines.empty()) << reports.Joined();
  rb->WakeUp();
  Steps(1);
  EXPECT_TRUE(reports.Has("Box:Stay(Ground)")) << "awake again, still touching: stay, no second enter";
  EXPECT_FALSE(reports.Has("Box:Enter(Ground)"));
}

TEST_F(ContactReports, ScriptsMayDestroyAndDisableDuringCallbacks) {
  // Deactivates what it hits and destroys itself. Five boxes land in the same step; the first
  // report switches the ground off, so the other four reports of that step are dropped.
  struct Wrecker : MonoBehaviour {
    int* fired = nullptr;
    void OnCollisionEnter(Collision& c) override {
      c.gameObject()->SetActive(false);
      Object::Destroy(gameObject());
      ++*fired;
    }
  };
  int fired = 0;
  Ground();
  for (int i = 0; i < 5; ++i) {
    GameObject* b = Box("B" + std::to_string(i), {i * 1.5f, 0.6f, 0.0f});
    Body(b);
    b->AddComponent<Wrecker>()->fired = &fired;
  }
  Steps(60);
  EXPECT_FALSE(GameObject::Find("Ground")) << "deactivated by the first wrecker";
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 4u);
  EXPECT_LT(GameObject::Find("B4")->transform()->position().y, -1.0f) << "the rest fall through";
}

}  // namespace
}  // namespace eng::test
