/*
 * Drags an arm by moving a target with the pointer and turning the change in the rig's triangle
 * into spring targets for two hinges. The first held frame stores the reference angle and elbow
 * position; later held frames move the target and then update the springs. Later presses go on
 * measuring from that same reference.
 */
#include "game/control/firstgen/ArmCtr.h"

#include <cmath>

#include "engine/input/Input.h"
#include "game/control/firstgen/ArmCtrOld.h"
#include "game/control/ControlUtil.h"

using control_util::VertexAngle;
using eng::Input;
using eng::Vector3;

bool ArmCtr::Wired() {
  return control_util::Wired(this, "ArmCtr", warned_,
                             {{"rigA", rigA != nullptr}, {"rigB", rigB != nullptr}, {"rigC", rigC != nullptr},
                              {"target", target != nullptr}, {"modelA", modelA != nullptr},
                              {"shoulderJoint", shoulderJoint != nullptr}, {"elbowJoint", elbowJoint != nullptr}});
}

void ArmCtr::Start() {
  if (!Wired()) return;
  // UpdateSprings changes only targetPosition in these copies, so the other spring settings stay
  // as read here.
  shoulderSpring = shoulderJoint->spring();
  elbowSpring = elbowJoint->spring();
}

void ArmCtr::Update() {
  if (!Wired()) return;
  if (Input::GetMouseButton(0)) {
    if (!check) {
      // The first held frame only records the reference triangle.
      check = true;
      target->SetPosition(modelA->position());
      initAngle = VertexAngle(rigA->position(), rigB->position(), rigC->position());
      initPointB = rigB->position();
      return;
    }
    target->SetPosition(target->position() +
                        Vector3(Input::GetAxis("Mouse X") * force, Input::GetAxis("Mouse Y") * force, 0));
    UpdateSprings();
  } else if (Input::GetMouseButtonUp(0)) {
    target->SetPosition(modelA->position());  // the hinges keep their last targets
  }
}

void ArmCtr::UpdateSprings() {
  const Vector3 a = rigA->position(), b = rigB->position(), c = rigC->position();
  // The sign comes from elbowDir alone: going from 150 to 110 degrees with elbowDir -1 gives -40.
  elbowSpring.targetPosition = elbowDir * std::fabs(VertexAngle(a, b, c) - initAngle);
  elbowJoint->SetSpring(elbowSpring);
  // The elbow's swing about the shoulder since the first press, signed by one world coordinate.
  const float swing = VertexAngle(b, c, initPointB);
  const int i = static_cast<int>(armType);
  // armType picks the world axis as an index; outside 0 to 2, or at equal height, the swing counts
  // as negative.
  const bool above = i >= 0 && i <= 2 && b[i] > initPointB[i];
  shoulderSpring.targetPosition = (above ? swing : -swing) * shoulderDir;
  shoulderJoint->SetSpring(shoulderSpring);
}

ENG_REGISTER(ArmCtr);
ENG_REGISTER(ArmCtrOld);
