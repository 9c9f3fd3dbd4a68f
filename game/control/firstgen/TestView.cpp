/*
 * The first held frame records the elbow angle and position, later held frames drag the target,
 * and release measures the angle again for the log. Nothing runs until all five transforms are
 * set; the two hinges are optional.
 */
#include "game/control/firstgen/TestView.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/runtime/Debug.h"
#include "game/control/ControlUtil.h"
#include "game/control/firstgen/TestViewOld.h"

using control_util::VertexAngle;

bool TestView::Wired() {
  return control_util::Wired(this, "TestView", warned_,
                             {{"rigA", rigA != nullptr}, {"rigB", rigB != nullptr}, {"rigC", rigC != nullptr},
                              {"modelA", modelA != nullptr}, {"target", target != nullptr}});
}

void TestView::Start() {
  if (!Wired()) return;
  target->SetPosition(modelA->position());
  if (shoulderJoint) shoulderSpring = shoulderJoint->spring();
  if (elbowJoint) elbowSpring = elbowJoint->spring();
}

void TestView::Update() {
  if (!Wired()) return;
  if (eng::Input::GetMouseButton(0)) {
    // check is never cleared here, so the baseline comes from the first press only; that frame
    // returns without dragging.
    if (!check) {
      check = true;
      initAngleCBA = VertexAngle(rigA->position(), rigB->position(), rigC->position()) + 1.0f;
      initB = rigB->position();
      return;
    }
    target->SetPosition(target->position() + eng::Vector3(eng::Input::GetAxis("Mouse X") * force,
                                                          eng::Input::GetAxis("Mouse Y") * force, 0));
  } else if (eng::Input::GetMouseButtonUp(0)) {
    // Carries the same offset as the baseline, so the two can be compared: a measured 90 is logged
    // as 91.
    const float angle = VertexAngle(rigA->position(), rigB->position(), rigC->position()) + 1.0f;
    eng::Debug::Log("CONTROL: TestView elbow angle " + control_util::Fixed(angle));
  }
}

ENG_REGISTER(TestView);
ENG_REGISTER(TestViewOld);
