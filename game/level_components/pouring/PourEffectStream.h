#pragma once
// A poured stream drawn as a two-point line from the stream object straight down to where it
// lands (at most lineLength). A "Projectile"-tagged column it lands on grows upward, bottom
// fixed, by its width / slowAmount every frame. End() lets the stream run out: it collapses to
// its end point and the object goes on the next frame.
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class PourEffectStream : public eng::MonoBehaviour {
  ENG_REFLECT(PourEffectStream, eng::MonoBehaviour, FIELDS(lineLength, slowAmount, lineRenderer, targetPosition),
              METHODS(Begin, End));

 public:
  void Awake() override;
  void Start() override;
  void Begin();
  void End();
  const eng::Vector3& TargetPosition() const { return targetPosition; }

  float lineLength = 2;
  float slowAmount = 100;
  eng::Ref<eng::LineRenderer> lineRenderer;  // point 0 the top, point 1 the end

 private:
  eng::Routine BeginPour();
  eng::Routine EndPour();
  eng::Vector3 FindEndPoint();
  void SetPoints(const eng::Vector3& top, const eng::Vector3& end);

  eng::Coroutine pourRoutine;
  eng::Vector3 targetPosition;
};
