#pragma once
// Spawns a line-drawn stream while the container's mouth points low enough: the pour value is
// the y of its forward direction times 57.29578 (a scaled component, not an angle), and the
// stream runs while that value is below pourThreshold.
#include "engine/runtime/GameObject.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"
#include "game/level_components/pouring/PourEffectStream.h"

class PourEffectDetector : public eng::MonoBehaviour {
  ENG_REFLECT(PourEffectDetector, eng::MonoBehaviour, FIELDS(pourThreshold, origin, streamPrefab, isPouring, currentStream));

 public:
  void Update() override;
  bool IsPouring() const { return isPouring; }
  PourEffectStream* CurrentStream() const { return currentStream.Get(); }

  int pourThreshold = 45;
  eng::Ref<eng::Transform> origin;         // where the stream starts
  eng::Ref<eng::GameObject> streamPrefab;  // carries a PourEffectStream and a line renderer

 private:
  void StartStream();

  bool isPouring = false;
  eng::Ref<PourEffectStream> currentStream;
};
