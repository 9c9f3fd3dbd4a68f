/*
 * A contact with the right tag is stored and then announced through onTouch, whose listeners can
 * call back into the other methods here.
 */
#include "game/control/firstgen/TestInterface.h"

#include <string>

#include "engine/physics/FixedJoint.h"
#include "engine/runtime/Debug.h"
#include "game/control/ControlUtil.h"
#include "game/core/levelplay/LevelManager.h"

void TestInterface::OnCollisionEnter(eng::Collision& other) {
  eng::GameObject* go = other.gameObject();
  if (!go || !go->CompareTag(collisionTag)) return;
  // Stored before Invoke, because a listener that runs SetJointWhenTouch reads it.
  collision = other;
  onTouch.Invoke();
}

void TestInterface::SetJointWhenTouch() {
  auto* joint = GetComponent<eng::FixedJoint>();
  // Before the first matching contact there is nothing to weld to, so the joint stays as it is.
  if (!joint || !collision) return;
  joint->SetConnectedBody(collision->rigidbody());
}

void TestInterface::RemoveJointWhenTouch() { eng::Debug::Log("CONTROL: TestInterface RemoveJointWhenTouch"); }

// The argument is ignored; the logged speed is this object's own, or 0 without a body.
void TestInterface::BonusForceIncome(eng::Rigidbody*) {
  auto* own = GetComponent<eng::Rigidbody>();
  const float speed = own ? own->velocity().magnitude() : 0.0f;
  eng::Debug::Log("CONTROL: TestInterface BonusForceIncome, speed " + control_util::Fixed(speed));
}

void TestInterface::IncreaseWinCondition() {
  if (LevelManager* manager = LevelManager::Instance()) manager->IncreaseWinCondition();
}

ENG_REGISTER(TestInterface);
