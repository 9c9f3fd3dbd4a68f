#pragma once
// Remembers the last contact with an object of collisionTag and runs onTouch; the operations
// below are for those event lists (welding to the touched body, counting a success).
#include <optional>
#include <string>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/EventList.h"
#include "engine/serialize/Reflect.h"

class TestInterface : public eng::MonoBehaviour {
  ENG_REFLECT(TestInterface, eng::MonoBehaviour, FIELDS(collisionTag, onTouch),
              METHODS(SetJointWhenTouch, RemoveJointWhenTouch, BonusForceIncome, IncreaseWinCondition));

 public:
  std::string collisionTag;
  eng::EventList onTouch;
  std::optional<eng::Collision> collision;  // the last matching contact

  void OnCollisionEnter(eng::Collision& other) override;

  void SetJointWhenTouch();
  void RemoveJointWhenTouch();
  void BonusForceIncome(eng::Rigidbody* kinematicRb);
  void IncreaseWinCondition();
};
