#pragma once
// Base of everything that lives in a scene: a name, an instance id and a weak-handle slot.
#include <string>
#include <string_view>

#include "engine/runtime/ObjectRegistry.h"

namespace eng {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  int GetInstanceID() const { return instanceId_; }
  ObjectHandle handle() const { return handle_; }

  // True once Destroy was called; the object stays usable until the end of the frame.
  bool IsDestroying() const { return destroying_; }

  // Deferred to the end of the frame (or after `delay` seconds of scaled time).
  static void Destroy(Object* object, float delay = 0.0f);
  // At once; never call it on an object whose callbacks are running.
  static void DestroyImmediate(Object* object);
  static void DontDestroyOnLoad(Object* object);

 protected:
  friend class World;
  std::string name_;
  bool destroying_ = false;

 private:
  int instanceId_;
  ObjectHandle handle_;
};

}  // namespace eng
