#pragma once
// Something tough that wears down under blows of collisionTag: each hit takes this body's speed
// from forceHandle and drains the bar by the same share of the starting toughness; the hit that
// uses the last of it runs onCollisionActions and sounds soundFinish, once.
#include <string>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/EventList.h"
#include "engine/serialize/Reflect.h"
#include "game/audio/IngameCollisionSound.h"
#include "game/ui/UISimpleEvent.h"

class HitEvent : public eng::MonoBehaviour {
  ENG_REFLECT(HitEvent, eng::MonoBehaviour,
              FIELDS(collisionTag, onCollisionActions, forceHandle, uiSimpleEvent, soundHit, soundFinish, invokeCheck));

 public:
  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter(eng::Collision& collision) override;

  std::string collisionTag = "Untagged";
  eng::EventList onCollisionActions;
  float forceHandle = 10.0f;  // toughness left
  eng::Ref<UISimpleEvent> uiSimpleEvent;
  IngameCollisionSound soundHit = IngameCollisionSound::None;
  IngameCollisionSound soundFinish = IngameCollisionSound::None;
  eng::Ref<eng::Rigidbody> hitRb;
  bool invokeCheck = false;
  float maxForceHandle = 0.0f;

 private:
  void Drain(float speed);
  bool started_ = false;
  float speedBeforeStep_ = 0.0f;
};
