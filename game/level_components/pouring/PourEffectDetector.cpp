/*
 * Update() compares the pour value with the threshold and acts only when the answer changes,
 * starting a stream or telling the current one to end.
 */
#include "game/level_components/pouring/PourEffectDetector.h"

#include "engine/runtime/Debug.h"
#include "game/level_components/pouring/PourSpawn.h"

void PourEffectDetector::Update() {
  // A level mouth gives 0, which is below 45 and pours; the stream stops once y reaches about
  // 0.785 (45 / 57.29578).
  float value = transform()->forward().y * 57.29578f;
  bool pouring = value < static_cast<float>(pourThreshold);
  if (pouring == isPouring) return;
  // Stored before the spawn, so a failed one is not retried until pouring has stopped and started
  // again.
  isPouring = pouring;
  if (pouring) {
    StartStream();
  } else if (PourEffectStream* stream = currentStream.Get()) {
    stream->End();
    // The stream destroys its own object after End(), so the reference is dropped here.
    currentStream = nullptr;
  }
}

void PourEffectDetector::StartStream() {
  eng::Vector3 at = origin ? origin->position() : transform()->position();
  eng::GameObject* copy = pour_spawn::Copy(streamPrefab.Get(), at, transform(), *gameObject());
  currentStream = copy ? copy->GetComponent<PourEffectStream>() : nullptr;
  if (copy && !currentStream) {
    eng::Debug::LogWarning("POUR: " + gameObject()->name() + "'s stream template has no PourEffectStream");
    return;
  }
  if (currentStream) currentStream->Begin();
}

ENG_REGISTER(PourEffectDetector);
