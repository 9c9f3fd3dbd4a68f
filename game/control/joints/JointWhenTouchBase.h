#pragma once
// What JointWhenTouch and JointWhenTouchOld share: the fixed joint on the own object is welded
// to the hand's body where the hand touches it; a later touch re-welds to the new body. The two
// differ only in the enumeration their state uses.
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/MonoBehaviour.h"

template <typename State>
class JointWhenTouchBase : public eng::MonoBehaviour {
 public:
  eng::Ref<eng::FixedJoint> fixJoint;
  State state = State::None;

  void Start() override {
    fixJoint = GetComponent<eng::FixedJoint>();
    state = State::None;
  }

  void OnCollisionEnter(eng::Collision& collision) override {
    eng::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag("Hand")) return;
    state = State::Hand;
    // A contact can come in before Start on the frame the object appears.
    if (!fixJoint) fixJoint = GetComponent<eng::FixedJoint>();
    if (fixJoint) fixJoint->SetConnectedBody(other->GetComponent<eng::Rigidbody>());
  }
};
