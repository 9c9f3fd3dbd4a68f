// Bad values are refused or clamped with a PHYSICS error, and the world keeps stepping.
#include <functional>
#include <limits>

#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace eng::test {
namespace {

// Feeds invalid numbers, broken joints and malformed layer files to the physics API, and checks
// both the logged error and the state left behind. The parameterized test runs one BadCase at a
// time: it lets two boxes start falling, applies the bad call to one of them, steps on, then asks
// the case whether its value survived. Separate tests after it cover parsing of the collision
// matrix, ignoring a layer pair at run time, and the warning for too many bodies.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// One row of the table. The name also becomes the test's name, and the logged text is matched as a
// fragment, so it need not be the whole message.
struct BadCase {
  const char* name;
  std::function<void(GameObject* box)> act;
  const char* logged;
  std::function<bool(GameObject* box)> intact;  // the value that must survive
};

class BadInput : public PhysicsFixture, public ::testing::WithParamInterface<BadCase> {};

// The box is hit by the bad call in mid-air, after two steps, so its later landing shows that the
// body still moves. The fall from 3 to 0.5 takes about 0.7 s at 9.81 m/s², which the 100 steps
// must cover. The witness is 5 m away and gets no bad call, so it fails if one bad body stalls the
// whole world.
TEST_P(BadInput, IsRefusedAndTheWorldGoesOn) {
  const BadCase& c = GetParam();
  Ground();
  GameObject* box = Box("Box", {0.0f, 3.0f, 0.0f});
  Body(box);
  GameObject* witness = Box("Witness", {5.0f, 3.0f, 0.0f});
  Body(witness);
  Steps(2);
  c.act(box);
  Steps(100);
  EXPECT_TRUE(log.Contains(LogType::Error, c.logged)) << c.name << "\n" << log.Dump();
  EXPECT_TRUE(c.intact(box)) << c.name;
  EXPECT_NEAR(witness->transform()->position().y, 0.5f, 0.05f) << c.name << ": the rest of the world kept stepping";
  EXPECT_TRUE(box->transform()->position().IsFinite()) << c.name;
}

Rigidbody* RB(GameObject* go) { return go->GetComponent<Rigidbody>(); }
// A unit box resting on ground at y = 0 has its centre at 0.5. A NaN height compares false here,
// so it counts as not landed.
bool Landed(GameObject* go) { return std::fabs(go->transform()->position().y - 0.5f) < 0.05f; }

// The getters are compared with the value held before the bad call, such as mass 1 or radius 0.5.
// The zero scale case accepts any height below 0.6 instead of using Landed, because a box
// flattened by the clamp rests lower than 0.5.
INSTANTIATE_TEST_SUITE_P(
    Values, BadInput,
    ::testing::Values(
        BadCase{"zero mass", [](GameObject* b) { RB(b)->SetMass(0.0f); }, "PHYSICS: mass 0",
                [](GameObject* b) { return RB(b)->mass() == 1.0f && Landed(b); }},
        BadCase{"negative mass", [](GameObject* b) { RB(b)->SetMass(-2.0f); }, "PHYSICS: mass -2",
                [](GameObject* b) { return RB(b)->mass() == 1.0f; }},
        BadCase{"NaN mass", [](GameObject* b) { RB(b)->SetMass(kNaN); }, "PHYSICS: mass",
                [](GameObject* b) { return RB(b)->mass() == 1.0f; }},
        BadCase{"NaN velocity", [](GameObject* b) { RB(b)->SetVelocity({kNaN, 0.0f, 0.0f}); }, "PHYSICS: velocity",
                [](GameObject* b) { return Landed(b) && RB(b)->velocity().IsFinite(); }},
        BadCase{"infinite angular velocity", [](GameObject* b) { RB(b)->SetAngularVelocity({0.0f, kInf, 0.0f}); },
                "PHYSICS: angular velocity", [](GameObject* b) { return Landed(b); }},
        BadCase{"NaN force", [](GameObject* b) { RB(b)->AddForce({0.0f, kNaN, 0.0f}, ForceMode::Impulse); },
                "PHYSICS: force", [](GameObject* b) { return Landed(b); }},
        BadCase{"NaN position", [](GameObject* b) { b->transform()->SetPosition({kNaN, 1.0f, 0.0f}); },
                "non-finite pose", [](GameObject* b) { return Landed(b); }},
        BadCase{"infinite position", [](GameObject* b) { b->transform()->SetPosition({0.0f, kInf, 0.0f}); },
                "non-finite pose", [](GameObject* b) { return Landed(b); }},
        BadCase{"zero box size",
                [](GameObject* b) { b->GetComponent<BoxCollider>()->SetSize({1.0f, 0.0f, 1.0f}); }, "PHYSICS: box size y",
                [](GameObject* b) { return b->GetComponent<BoxCollider>()->size() == Vector3::one() && Landed(b); }},
        BadCase{"negative sphere radius",
                [](GameObject* b) { b->AddComponent<SphereCollider>()->SetRadius(-1.0f); }, "PHYSICS: sphere radius",
                [](GameObject* b) { return b->GetComponent<SphereCollider>()->radius() == 0.5f; }},
        BadCase{"zero scale", [](GameObject* b) { b->transform()->SetLocalScale({1.0f, 0.0f, 1.0f}); },
                "clamped to", [](GameObject* b) { return b->transform()->position().y < 0.6f; }},
        BadCase{"joint connected to itself",
                [](GameObject* b) { b->AddComponent<HingeJoint>()->SetConnectedBody(RB(b)); }, "own Rigidbody",
                [](GameObject* b) { return b->GetComponent<HingeJoint>()->connectedBody() == nullptr; }},
        BadCase{"joint without a body",
                [](GameObject*) { GameObject::Create("Loose")->AddComponent<FixedJoint>(); }, "needs a Rigidbody",
                [](GameObject* b) { return Landed(b); }},
        BadCase{"NaN hinge spring",
                [](GameObject* b) { b->AddComponent<HingeJoint>()->SetSpring({kNaN, 1.0f, 0.0f}); }, "hinge spring",
                [](GameObject* b) { return b->GetComponent<HingeJoint>()->spring().spring == 0.0f; }},
        BadCase{"NaN ray", [](GameObject*) { Physics::Raycast({kNaN, 0.0f, 0.0f}, Vector3::up()); }, "Raycast refused",
                [](GameObject* b) { return Landed(b); }}),
    [](const ::testing::TestParamInfo<BadCase>& p) {
      std::string n = p.param.name;
      // gtest accepts only letters, digits and underscores in these names, so "zero mass" becomes
      // "zero_mass". Two cases must not end up with the same name after this.
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// One bad entry must not spoil the others: the unknown "Nope" is logged while the Hand/Ground and
// 8/8 pairs still apply. Entries may mix names and indices, and a pair holds in both orders. Layer
// 0 has its name although the text doesn't list it.
TEST(CollisionMatrixFile, ReadsNamesAndIgnoredPairsAndSurvivesBadFiles) {
  LogCapture log;
  CollisionMatrix m = CollisionMatrix::Parse(
      R"({"layers": {"8": "Hand", "9": "Ground"}, "ignore": [["Hand", "Ground"], [8, 8], ["Nope", "Hand"]]})", "test.json");
  EXPECT_EQ(m.LayerIndex("Hand"), 8);
  EXPECT_EQ(m.LayerName(0), "Default");
  EXPECT_FALSE(m.Collides(8, 9));
  EXPECT_FALSE(m.Collides(9, 8));
  EXPECT_FALSE(m.Collides(8, 8));
  EXPECT_TRUE(m.Collides(0, 8));
  EXPECT_TRUE(log.Contains(LogType::Error, "unknown layer \"Nope\""));

  for (const char* bad : {"[1, 2]", "{\"layers\": 3}", "{\"ignore\": {}}", "not json"}) {
    // The expected message is the same for every input, so an error left from the previous one
    // would hide a missing error.
    log.Clear();
    CollisionMatrix d = CollisionMatrix::Parse(bad, "bad.json");
    // After a file that can't be used, layers 8 and 9 still collide.
    EXPECT_TRUE(d.Collides(8, 9)) << bad;
    EXPECT_TRUE(log.Contains(LogType::Error, "PHYSICS: bad.json")) << bad;
  }
  EXPECT_EQ(CollisionMatrix::Project().LayerName(2), "Ignore Raycast") << "the shipped file";
}

// The pair is switched off while both objects already exist and the world has stepped, then
// queried in the opposite order. Without the ignore the box would rest at 0.5.
TEST_F(PhysicsFixture, IgnoredLayersPassThroughEachOther) {
  Ground()->SetLayer(9);
  GameObject* box = Box("Box", {0.0f, 0.6f, 0.0f});
  box->SetLayer(8);
  Body(box);
  Steps(5);
  Physics::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  Steps(30);
  EXPECT_LT(box->transform()->position().y, -0.5f) << "fell through the ground";
}

// Creates kManyBodies + 11 bodies, so the limit is passed well before the loop ends and a warning
// repeated per body would be counted. No step runs, so the warning has to come while bodies are
// being added.
TEST_F(PhysicsFixture, APileOfTooManyBodiesIsReportedOnce) {
  for (size_t i = 0; i <= PhysicsWorld::kManyBodies + 10; ++i) {
    GameObject* go = GameObject::Create("Body");
    // Rows of 40 at 2 m spacing, so index 85 lands at x = 10, z = 4. Spheres of radius 0.5 don't
    // touch there.
    go->transform()->SetPosition({static_cast<float>(i % 40) * 2.0f, 1.0f, static_cast<float>(i / 40) * 2.0f});
    go->AddComponent<SphereCollider>();
    go->AddComponent<Rigidbody>();
  }
  EXPECT_EQ(log.Count(LogType::Warning), 1) << log.Dump();
  EXPECT_TRUE(log.Contains(LogType::Warning, "PHYSICS: " + std::to_string(PhysicsWorld::kManyBodies) + " rigid bodies"));
}

}  // namespace
}  // namespace eng::test
