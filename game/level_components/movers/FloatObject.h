#pragma once
// Glides through its targets in order at `speed` metres per second, starting with the first;
// stops (the component switches off) at the last one unless it loops. Each target's position is
// taken when it becomes the current one.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class FloatObject : public eng::MonoBehaviour {
  ENG_REFLECT(FloatObject, eng::MonoBehaviour, FIELDS(targetPos, speed, isLoop));

 public:
  void Start() override;
  void Update() override;
  int CurrentIndex() const { return index; }

  std::vector<eng::Ref<eng::Transform>> targetPos;
  float speed = 1.0f;
  bool isLoop = false;

 private:
  void NextTarget();

  int index = -1;
  int length = 0;
  eng::Vector3 currTargetPos;
};
