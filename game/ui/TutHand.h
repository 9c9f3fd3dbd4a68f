#pragma once
// The first level's tutorial hand: loops along its authored points and hides at the first press.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/tween/Tweener.h"

class TutHand : public eng::MonoBehaviour {
  ENG_REFLECT(TutHand, eng::MonoBehaviour, FIELDS(listTransPoint, transHands));

 public:
  static constexpr float kSecondsPerRun = 2.0f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void BuildPaths();

  std::vector<eng::Ref<eng::Transform>> listTransPoint;
  eng::Ref<eng::Transform> transHands;
  std::vector<eng::Vector3> paths;
  bool built = false;
  eng::Tweener tween;
};
