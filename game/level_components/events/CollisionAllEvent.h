#pragma once
// Plays soundName when this body hits anything hard enough: on every collision enter, whatever
// the tag, when its speed is at least soundOnForce (m/s).
//
// The speed is the larger of the body's speed going into the physics step and after it: a
// falling box that stops dead on the floor has lost its speed by the time the contact is
// reported, yet it hit hard; a resting one knocked by another is fast only afterwards.
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/audio/IngameCollisionSound.h"

class CollisionAllEvent : public eng::MonoBehaviour {
  ENG_REFLECT(CollisionAllEvent, eng::MonoBehaviour, FIELDS(soundName, soundOnForce));

 public:
  void Awake() override { rb = GetComponent<eng::Rigidbody>(); }
  void FixedUpdate() override;
  void OnCollisionEnter(eng::Collision& collision) override;

  IngameCollisionSound soundName = IngameCollisionSound::None;
  float soundOnForce = 2.0f;

 private:
  eng::Ref<eng::Rigidbody> rb;
  float speedBeforeStep_ = 0.0f;
};
