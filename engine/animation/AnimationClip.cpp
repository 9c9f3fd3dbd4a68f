/*
 * Checks bone curves as they are read and samples them at a given time. Reading rejects empty,
 * negative, non-finite or unordered key times, and Sample relies on that order for its binary
 * search. A clip's length comes from its own field or else from its curves.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {

bool Codec<RotationKeyList>::Read(const Json& j, RotationKeyList& out, ReadContext& ctx) {
  if (!Codec<std::vector<RotationKey>>::Read(j, out.keys, ctx)) return false;
  if (out.keys.empty()) return ctx.Fail("a bone curve needs at least one key");
  for (size_t i = 0; i < out.keys.size(); ++i) {
    ReadContext::Scope at(ctx, i);
    float t = out.keys[i].time;
    if (!std::isfinite(t) || t < 0.0f) return ctx.Fail("a key time must be a number of seconds from 0 up");
    if (i > 0 && t < out.keys[i - 1].time)
      return ctx.Fail("key time " + std::to_string(t) + " comes before the previous key's " +
                      std::to_string(out.keys[i - 1].time) + ": keys go in time order");
  }
  return true;
}

void Codec<RotationKeyList>::Write(Json& out, const RotationKeyList& v, WriteContext& ctx) {
  Codec<std::vector<RotationKey>>::Write(out, v.keys, ctx);
}

Quaternion BoneCurve::Sample(float time) const {
  const std::vector<RotationKey>& k = keys.keys;
  if (k.empty()) return Quaternion::identity();
  if (time <= k.front().time) return k.front().rotation;
  if (time >= k.back().time) return k.back().rotation;
  // Finds the first key strictly later than time. The two returns above guarantee that it exists
  // and has a predecessor. When keys share a time the last of them is the start: with keys at 0,
  // 1, 1 and 2, time 1 blends from the second key at 1.
  auto next = std::upper_bound(k.begin(), k.end(), time, [](float t, const RotationKey& key) { return t < key.time; });
  const RotationKey& b = *next;
  const RotationKey& a = *(next - 1);
  float span = b.time - a.time;
  float f = span > 0.0f ? (time - a.time) / span : 1.0f;
  return interpolation == RotationInterpolation::Linear ? Quaternion::LerpUnclamped(a.rotation, b.rotation, f)
                                                        : Quaternion::SlerpUnclamped(a.rotation, b.rotation, f);
}

float AnimationClip::Length() const {
  if (length > 0.0f) return length;
  float end = 0.0f;
  for (const BoneCurve& c : curves) end = std::max(end, c.EndTime());
  return end;
}

}  // namespace eng

ENG_REGISTER(eng::RotationKey);
ENG_REGISTER(eng::BoneCurve);
ENG_REGISTER(eng::AnimationClip);
