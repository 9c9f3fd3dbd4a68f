#pragma once
// Removes a short-lived object timeDestroy seconds after each enabling: back to the object pool
// (isPutToPool), or by typeDestroy switched off, pooled or destroyed. Disabling it first calls
// the removal off, so the next enabling waits the full time again.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class AutoDestructor : public eng::MonoBehaviour {
 public:
  enum class TypeDestroy { Disable = 0, PutToPool = 1, Destroy = 2 };
  ENG_NESTED_ENUM(TypeDestroy, Disable, PutToPool, Destroy);

 private:
  ENG_REFLECT(AutoDestructor, eng::MonoBehaviour, FIELDS(timeDestroy, isPutToPool, typeDestroy), METHODS(AutoDestroy));

 public:
  static constexpr const char* kInvokeKey = "AutoDestroy";

  void OnEnable() override;
  void OnDisable() override;
  void AutoDestroy();

  float timeDestroy = 1.5f;
  bool isPutToPool = true;
  TypeDestroy typeDestroy = TypeDestroy::Disable;
};
