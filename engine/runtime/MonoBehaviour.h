#pragma once
// Base of every script: per-frame hooks, physics and pointer messages, coroutines and delayed calls.
#include <functional>
#include <string>
#include <string_view>

#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Coroutine.h"

namespace eng {

class Collision;
class Collider;
class ControllerColliderHit;

class MonoBehaviour : public Behaviour {
 public:
  MonoBehaviour();
  ~MonoBehaviour() override;

  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}

  virtual void OnCollisionEnter(Collision&) {}
  virtual void OnCollisionStay(Collision&) {}
  virtual void OnCollisionExit(Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnParticleCollision(GameObject&) {}
  virtual void OnParticleSystemStopped() {}
  virtual void OnControllerColliderHit(ControllerColliderHit&) {}
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationQuit() {}

  // Runs the routine at once up to its first wait. Refused (null handle, warning) when the
  // object is inactive, as a stopped object cannot own a sequence.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine coroutine);
  void StopAllCoroutines();

  // Delayed calls in scaled time; a key lets CancelInvoke/IsInvoking pick them out.
  void Invoke(std::function<void()> call, float delay);
  void Invoke(std::string_view key, std::function<void()> call, float delay);
  void InvokeRepeating(std::string_view key, std::function<void()> call, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view key);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view key) const;

  bool started() const { return started_; }

 private:
  friend class World;
  bool started_ = false;
  size_t behaviourIndex_ = 0;
};

}  // namespace eng

// Scripts reach their object and transform through these.
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Ref.h"
