// The path followers and the doors, frame by frame.
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/serialize/SceneFile.h"

#include "game/level_components/movers/DoorRotate.h"
#include "game/level_components/movers/DoorRotateWithCondition.h"
#include "game/level_components/movers/FloatObject.h"
#include "game/level_components/movers/FloatObjectLookAtTarget.h"
#include "game/level_components/movers/FloatTargetOld.h"
#include "tests/game/level_components/reactions/ContactWorld.h"

namespace stretchy::test {
namespace {

// Fixture for path followers and hinged doors. Followers start at the origin, and tests watch both
// their position and their current target index, since the index can move on without the object
// moving.
class PathAndDoorTest : public ContactWorld {
 protected:
  // Returns references to live transforms, so a test can move a point after the follower has been
  // given it.
  std::vector<eng::Ref<eng::Transform>> Points(const std::vector<eng::Vector3>& at) {
    std::vector<eng::Ref<eng::Transform>> points;
    for (const eng::Vector3& p : at) {
      eng::GameObject* go = eng::GameObject::Create("Point");
      go->transform()->SetPosition(p);
      points.emplace_back(go->transform());
    }
    return points;
  }
  eng::GameObject* Mover() { return eng::GameObject::Create("Mover"); }
  static eng::Vector3 At(const eng::GameObject* go) { return go->transform()->position(); }
};

// Three targets 1 m apart at 3 m/s: each leg takes 20 frames plus the frame that notices arrival.
TEST_F(PathAndDoorTest, FloatObjectStopsAtTheLastTargetUnlessItLoops) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "one way");
    Fresh();
    eng::GameObject* go = Mover();
    auto* f = AddConfigured<FloatObject>(go, [&](FloatObject& c) {
      c.targetPos = Points({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
      c.speed = 6.0f;
      c.isLoop = loop;
    });
    Step(60);
    if (!loop) {
      // Compared exactly: the follower has to land on the target, not stop near it or pass it.
      EXPECT_EQ(At(go), eng::Vector3(3, 0, 0));
      EXPECT_FALSE(f->enabled()) << "a one-way path switches its follower off at the end";
      // A second run shows that the finished follower stays put.
      Step(60);
      EXPECT_EQ(At(go), eng::Vector3(3, 0, 0));
    } else {
      EXPECT_TRUE(f->enabled());
      // The index wraps first; the next line then waits until the mover has really travelled back
      // to the first target.
      EXPECT_TRUE(StepUntil([&] { return f->CurrentIndex() == 0; }, 60)) << "back to the first after the third";
      EXPECT_TRUE(StepUntil([&] { return At(go) == eng::Vector3(1, 0, 0); }, 120));
    }
  }
}

TEST_F(PathAndDoorTest, FloatObjectLookAtTargetChasesMovingTargetsAndFinishesOnce) {
  eng::GameObject* go = Mover();
  // The first point lies inside the reach distance, the second well outside it.
  auto points = Points({{0.05f, 0, 0}, {0, 0, 4}});
  int finished = 0;
  auto* f = AddConfigured<FloatObjectLookAtTarget>(go, [&](FloatObjectLookAtTarget& c) {
    c.targetPos = points;
    c.speed = 6.0f;
    // Counts calls, so finishing twice would show as well as never finishing.
    c.actionWhenFinish.AddListener([&] { ++finished; });
  });
  Step(1);
  EXPECT_EQ(f->CurrentIndex(), 1) << "a target 0.05 m away counts as reached at once";
  EXPECT_EQ(At(go), eng::Vector3(0, 0, 0)) << "without moving towards it";
  points[1]->SetPosition({0, 0, 2});  // the target moves while the follower is on its way
  Step(3);
  EXPECT_GT(eng::Vector3::Dot(go->transform()->forward(), {0, 0, 1}), 0.99f) << "faces its target";
  Step(40);
  // This follower stops once it is within reach, so its distance is checked instead of an exact
  // position.
  EXPECT_LE(eng::Vector3::Distance(At(go), {0, 0, 2}), FloatObjectLookAtTarget::kReachDistance);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(f->enabled());
}

TEST_F(PathAndDoorTest, FloatTargetLoopsThroughItsPointsForEver) {
  eng::GameObject* go = Mover();
  auto* f = AddConfigured<FloatTargetOld>(go, [](FloatTargetOld& c) {
    // These targets are plain positions, not transforms, and the first one is where the mover
    // already stands.
    c.targetPos = {{0, 0, 0}, {0, 1, 0}};
    c.speed = 6.0f;
  });
  Step(1);
  EXPECT_EQ(f->CurrentIndex(), 1) << "already at the first point";
  // 1 m at 0.1 m per frame needs 10 frames, so the limit of 12 leaves two to spare.
  EXPECT_TRUE(StepUntil([&] { return At(go) == eng::Vector3(0, 1, 0); }, 12)) << "1 m at 0.1 m per frame";
  EXPECT_TRUE(StepUntil([&] { return f->CurrentIndex() == 0; }, 2)) << "wraps to the first point";
  EXPECT_TRUE(StepUntil([&] { return At(go) == eng::Vector3(0, 0, 0); }, 12));
  EXPECT_TRUE(f->enabled());
}

// A door 1 m wide hinged at the origin about y; angles read from its rotation, frame by frame.
TEST_F(PathAndDoorTest, DoorAnglesPerFrame) {
  struct Case {
    const char* name;
    bool conditional;
    int calls;          // OpenTheDoor calls before the first frame
    int frames;         // frames stepped
    float angle;        // degrees turned by then
  };
  // The door turns in whole 4 degree steps until it has passed 90, so 88 takes one more step and
  // it rests at 92. A call turns one step at once, which is why one call needs 22 frames instead
  // of 23. Two calls start at 8 and add 8 a frame: 88 after 10 frames, then one step to 92 in the
  // eleventh, where the other no longer turns.
  const Case cases[] = {
      {"auto, first frame", false, 0, 1, 4.0f},     {"auto, 23 frames", false, 0, 23, 92.0f},
      {"auto, stays open", false, 0, 60, 92.0f},     {"waits for the call", true, 0, 60, 0.0f},
      {"one call, 22 frames", true, 1, 22, 92.0f},   {"one call, 21 frames", true, 1, 21, 88.0f},
      {"two calls, 10 frames", true, 2, 10, 88.0f},  {"two calls, 11 frames", true, 2, 11, 92.0f},
      {"two calls, stays open", true, 2, 60, 92.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    const std::string type = c.conditional ? "DoorRotateWithCondition" : "DoorRotate";
    // Both door types read the same fields, so one scene text serves every row with only the type
    // name changed.
    const std::string scene = R"({"objects": [
      {"id": 1, "name": "Hinge", "transform": {"position": [0, 0, 0]}},
      {"name": "Door", "transform": {"position": [0.5, 0, 0]}, "components": [{"type": ")" + type +
                              R"(", "doorPivot": {"ref": 1, "component": "Transform"}, "targetAngle": 90,
        "speed": 4, "rl": 1, "rotateAxis": [0, 1, 0]}]}]})";
    std::string error;
    auto roots = eng::LoadObjectsText(scene, "door.json", error);
    ASSERT_EQ(roots.size(), 2u) << error;
    // Roots follow the order of the file: the hinge first, then the door.
    eng::GameObject* door = roots[1];
    auto* d = door->GetComponent<DoorRotate>();
    ASSERT_NE(d, nullptr);
    // The cast is valid because only rows with the conditional type have calls above zero.
    for (int i = 0; i < c.calls; ++i) static_cast<DoorRotateWithCondition*>(d)->OpenTheDoor();
    Step(c.frames);
    const float turned = eng::Quaternion::Angle(eng::Quaternion::identity(), door->transform()->rotation());
    EXPECT_NEAR(turned, c.angle, 1e-3f);
    EXPECT_NEAR(d->CurrentAngle(), c.angle, 1e-3f);
    // The door's centre stays 0.5 m from the hinge. At 88 degrees it is near (0.017, 0, -0.5), and
    // at 92 its x has just turned negative.
    const float rad = c.angle * eng::Mathf::Deg2Rad;
    // Left-handed, y up: a positive turn about y takes +x towards -z.
    EXPECT_LT(eng::Vector3::Distance(door->transform()->position(), {0.5f * std::cos(rad), 0, -0.5f * std::sin(rad)}),
              1e-4f)
        << "it swings about the hinge, not about its own centre";
  }
}

}  // namespace
}  // namespace stretchy::test
