#pragma once
// A pet model beside its owner. It stands where it is put; the movement steps (wander to a
// random point, turn, play an action) are there for whoever drives the pet.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

namespace eng {
class CharacterController;
}
class Character;

class Pet : public eng::MonoBehaviour {
  ENG_REFLECT(Pet, eng::MonoBehaviour,
              FIELDS(minRestTime, maxRestTime, actionRatio, speed, rotationSpeed, squaredStoppingDistance,
                     randomRadius));

 public:
  // A copy of pet model `petId` (a random one for -1) in the current level's scene; null when
  // there is no such model.
  static Pet* Spawn(int petId);
  static Pet* Spawn(Character* character, const eng::Vector3& ownerOffset, float maxDistanceFromOwner, int petId);

  void Awake() override;
  void Start() override;
  void RegisterOwner(const eng::Vector3& offset, float maxDistance);

  void FindRandomPosition();
  void MoveToTarget();
  void DoAction();
  void StopMoving();
  // A hit on something not tagged "Pet", level with or above the pet, stops it there.
  void OnHit(const std::string& otherTag, const eng::Vector3& point);

  bool CanMove() const { return canMove_; }
  bool isRunning() const { return running_; }
  bool actionFired() const { return actions_ > 0; }
  const eng::Vector3& target() const { return target_; }

  float minRestTime = 1, maxRestTime = 3, actionRatio = 0.3f, speed = 10, rotationSpeed = 360;
  float squaredStoppingDistance = 0.3f, randomRadius = 25;

 private:
  eng::Ref<eng::CharacterController> controller;
  eng::Vector3 target_;
  eng::Quaternion targetRotation;
  eng::Vector3 ownerOffset;
  float nextMoveTime = 0, maxDistanceFromOwner = 0, actionFinishTime = 0;
  bool canMove_ = true, running_ = false;
  int actions_ = 0;
};
