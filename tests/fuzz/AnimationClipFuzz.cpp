// Animation clips: a clip read from a file, then every curve sampled across (and past) its length.
#include <cmath>
#include <cstdlib>

#include "engine/animation/AnimationClip.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/Template.h"
#include "tests/fuzz/FuzzSupport.h"

// Input that does not load as a clip is a normal outcome and returns 0; only a bad sample aborts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  eng::Application::SetContentPath(fuzz::ScratchContent());
  fuzz::WriteFile(fuzz::ScratchContent() / "data" / "Clip.json", fuzz::Text(data, size));
  // Every input is written to the same path, so a cached clip from an earlier run must not be
  // reused.
  eng::ClearContentCaches();
  std::string error;
  auto clip = eng::Asset<eng::AnimationClip>::Load("data/Clip.json", error);
  if (!clip) return 0;
  const float length = clip->Length();
  for (const eng::BoneCurve& curve : clip->curves)
    for (float t : {-1.0f, 0.0f, 0.5f * length, length, 2.0f * length + 1.0f}) {
      eng::Quaternion q = curve.Sample(t);
      // Aborting is what makes the fuzzer record the input as a failure.
      if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w)) std::abort();
    }
  return 0;
}
