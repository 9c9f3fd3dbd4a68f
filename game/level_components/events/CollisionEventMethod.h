#pragma once
// Base of the contact components that filter by tag and run an event list. It also carries the
// standard targets those lists call: the level's outcome calls, and small operations on this
// object or on the object of the last contact.
//
// The delayed operations wait as timed sequences on this component, so they are lost when its
// object is deactivated or destroyed before they are due.
#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/EventList.h"
#include "engine/serialize/Reflect.h"
#include "game/audio/IngameCollisionSound.h"

class CollisionEventMethod : public eng::MonoBehaviour {
  ENG_REFLECT(CollisionEventMethod, eng::MonoBehaviour, FIELDS(colliderObject, isPlaySound, soundName),
              METHODS(IncGameWinCondition, DelayIncWinCondition, LoseGame, DelayLoseGame, WinInstant,
                      SetCollisionIsParent, SetColliderIsParent, DelayAddRigidbody, SetCollisionActive,
                      SetColliderObjectActive, SetColliderTriggerObjectEnable, SetColliderCollisionObjectEnable,
                      ActiveParticleOnTrigger, ResetTransform, ResetAllTransformValue, DestroyJoint, PlaySound));

 public:
  // ---- outcome calls ----
  void IncGameWinCondition();
  void DelayIncWinCondition(float delayTime);
  void LoseGame();
  void DelayLoseGame(float delayTime);
  void WinInstant();

  // ---- this object ----
  void SetCollisionIsParent();
  void SetColliderIsParent();
  void DelayAddRigidbody(float delayTime);
  void AddRiggidbody();
  void ResetTransform();
  void ResetAllTransformValue();
  void DestroyJoint();
  void PlaySound();

  // ---- the object of the last contact ----
  void SetCollisionActive(bool status);
  void SetColliderObjectActive(bool status);
  void SetColliderTriggerObjectEnable(bool status);
  void SetColliderCollisionObjectEnable(bool status);
  void ActiveParticleOnTrigger();

  // The last collision and trigger collider the component reacted to.
  eng::Collision collisionObject;
  eng::Ref<eng::Collider> colliderObject;
  bool isPlaySound = false;
  IngameCollisionSound soundName = IngameCollisionSound::None;

 protected:
  static bool HasTag(const eng::GameObject* other, std::string_view tag) { return other && other->CompareTag(tag); }
  // True when the other side carries `tag`; it then becomes the last contact.
  bool AcceptCollision(const eng::Collision& collision, std::string_view tag);
  bool AcceptTrigger(eng::Collider& other, std::string_view tag);
  // A contact with `tag` while `counter` is above 0 uses one count and runs `list`.
  void FireCounted(const eng::Collision& collision, std::string_view tag, int& counter, const eng::EventList& list);

 private:
  eng::Routine IEDelay(float delayTime, void (CollisionEventMethod::*operation)());
  void Delay(float delayTime, void (CollisionEventMethod::*operation)());
  eng::GameObject* CollisionGameObject() const;
  eng::GameObject* ColliderGameObject() const;
};
