// The joint utilities as level files use them: the real arm template touching a welded cup, a
// hinge preset by reference, a configurable joint read from the file and driven by a target.
#include <string>

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialize/SceneFile.h"
#include "game/control/joints/ConfigurableJointTarget.h"
#include "game/control/joints/JointWhenTouch.h"
#include "game/control/joints/TargetRotationConfigurejoint.h"
#include "tests/support/EngineFixture.h"

namespace {

class JointsInLevelFile : public eng::test::EngineFixture {};

// One load and one run of 60 steps serve three independent checks. The objects are kept apart,
// with the door 5 above and the valve 5 below, so that only the arm and the cup meet.
TEST_F(JointsInLevelFile, TheArmsHandWeldsTheCupItTouchesAndPresetsAndTargetsApply) {
  const char* scene = R"({"objects": [
    {"template": "templates/Arm.json", "id": 1, "name": "Arm"},
    {"id": 2, "name": "Cup", "transform": {"position": [2.95, 0, 0], "scale": [0.4, 0.4, 0.4]},
     "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "useGravity": false},
                    {"type": "FixedJoint"}, {"type": "JointWhenTouch"}]},
    {"id": 3, "name": "Door", "transform": {"position": [0, 5, 0]},
     "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "useGravity": false},
       {"type": "HingeJoint", "axis": [0, 1, 0], "useSpring": true, "spring": {"spring": 300, "damper": 5}},
       {"type": "SetSpringTargetPosOnEnable", "shoulder": {"ref": 3, "component": "HingeJoint"},
        "shdlSpringTargetPos": 40}]},
    {"id": 4, "name": "Valve", "transform": {"position": [0, -5, 0]},
     "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "useGravity": false},
       {"type": "ConfigurableJoint", "axis": [1, 0, 0], "secondaryAxis": [0, 1, 0], "xMotion": "Locked",
        "yMotion": "Locked", "zMotion": "Locked", "rotationDriveMode": "Slerp",
        "slerpDrive": {"positionSpring": 4000, "positionDamper": 80}}]}]})";
  // The roots come back in file order, and the indexes below rely on it: 0 arm, 1 cup, 2 door, 3
  // valve. The size is asserted first because a failed load would make that indexing invalid.
  std::string error;
  auto roots = eng::LoadObjectsText(scene, "joints.json", error);
  ASSERT_EQ(roots.size(), 4u) << error;
  // The hand is looked up by its path inside the template, so renaming either part of that path in
  // the arm breaks this test.
  eng::Transform* hand = roots[0]->transform()->Find("Physical/Hand");
  ASSERT_TRUE(hand);
  auto* weld = roots[1]->GetComponent<JointWhenTouch>();
  auto* valve = roots[3]->GetComponent<eng::ConfigurableJoint>();
  ASSERT_TRUE(weld && valve);
  // The file does not ask for world space, so the local call is the fitting one; the other would
  // log an error and fail the last check. The target is set before the first step, while the valve
  // still has the identity rotation that is passed as its start.
  TargetRotationConfigurejoint::SetTargetRotationLocal(*valve, eng::Quaternion::Euler(0, 0, 60),
                                                       eng::Quaternion::identity());
  Step(60);
  EXPECT_EQ(weld->state, TouchIn::Hand);
  // Neither the file nor the test assigns fixJoint, so the component has to come by the cup's
  // joint on its own.
  ASSERT_TRUE(weld->fixJoint);
  EXPECT_EQ(weld->fixJoint->connectedBody(), hand->gameObject()->GetComponent<eng::Rigidbody>())
      << "welded to the arm's hand body";
  auto* hinge = roots[2]->GetComponent<eng::HingeJoint>();
  // The file gives the hinge a spring and damper but no target, so 40 can only come from the
  // preset, and 300 shows that the preset left the rest of the spring alone.
  EXPECT_FLOAT_EQ(hinge->spring().targetPosition, 40.0f);
  EXPECT_FLOAT_EQ(hinge->spring().spring, 300.0f);
  const float turned = eng::Quaternion::Angle(roots[3]->transform()->rotation(), eng::Quaternion::Euler(0, 0, 60));
  EXPECT_LT(turned, 5.0f) << "the valve turned to its target";
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
}

// A level turns a valve to its target through the component, in either joint space, and a
// missing joint reference is harmless.
TEST_F(JointsInLevelFile, AConfigurableJointTargetTurnsTheBodyInEitherSpace) {
  // The values are strings because they are spliced into the scene text as JSON literals.
  for (const char* space : {"false", "true"}) {
    SCOPED_TRACE(std::string("configuredInWorldSpace ") + space);
    const std::string scene = std::string(R"({"objects": [
      {"id": 1, "name": "Valve", "transform": {"position": [0, 0, 0]},
       "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "useGravity": false},
         {"type": "ConfigurableJoint", "axis": [1, 0, 0], "secondaryAxis": [0, 1, 0], "configuredInWorldSpace": )") +
                              space + R"(,
          "xMotion": "Locked", "yMotion": "Locked", "zMotion": "Locked", "rotationDriveMode": "Slerp",
          "slerpDrive": {"positionSpring": 4000, "positionDamper": 80}},
         {"type": "ConfigurableJointTarget", "joint": {"ref": 1, "component": "ConfigurableJoint"},
          "targetEuler": [0, 0, 45]}]},
      {"id": 2, "name": "Unwired", "components": [{"type": "ConfigurableJointTarget"}]}]})";
    std::string error;
    auto roots = eng::LoadObjectsText(scene, "valve.json", error);
    ASSERT_EQ(roots.size(), 2u) << error;
    // The test itself never sets a target: the component has to apply targetEuler after loading
    // and choose the call that suits the joint's space.
    Step(90);
    const float off = eng::Quaternion::Angle(roots[0]->transform()->rotation(), eng::Quaternion::Euler(0, 0, 45));
    EXPECT_LT(off, 5.0f) << "the valve holds its target";
    // Choosing the wrong space would still turn the valve but would log an error, so the angle
    // check alone is not enough. The count also covers the object without a joint reference.
    EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
    // Both passes use the same ids and place the valve at the origin, so the first pass's objects
    // are destroyed, with a step run afterwards, before the next load.
    for (eng::GameObject* r : roots) eng::Object::Destroy(r);
    Step(1);
  }
}

}  // namespace
