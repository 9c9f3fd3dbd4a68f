#pragma once
// A key-framed clip of bone rotations, stored as a data asset (content/animations/*.json):
//
//   { "type": "AnimationClip", "length": 1.2, "loop": false,
//     "curves": [ { "path": "Model/Armature/body_d/body_u/arm_l",
//                   "keys": [ {"time": 0, "rotation": [0, 0, 0]}, {"time": 0.4, "rotation": [0, 0, 150]} ] } ] }
//
// A curve names a bone by its path below the animator's object and holds local rotations (Euler
// degrees or a quaternion) at times in seconds. Between two keys it slerps, or with
// "interpolation": "Linear" blends and renormalises (cheaper, not constant speed); before the first
// key and after the last it holds them. A curve needs at least one key and its keys go in time
// order: a file that breaks either fails to load, naming the file and the key. A `length` of 0
// means the time of the latest key.
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/serialize/Reflect.h"

namespace eng {

enum class RotationInterpolation { Slerp, Linear };
ENG_ENUM(RotationInterpolation, Slerp, Linear);

struct RotationKey {
  ENG_REFLECT(RotationKey, void, FIELDS(time, rotation));
  float time = 0.0f;
  Quaternion rotation = Quaternion::identity();
};

// One bone's keys; reading checks they are there and in time order.
struct RotationKeyList {
  std::vector<RotationKey> keys;
};

template <>
struct Codec<RotationKeyList> {
  static bool Read(const Json& j, RotationKeyList& out, ReadContext& ctx);
  static void Write(Json& out, const RotationKeyList& v, WriteContext& ctx);
  static void Copy(const RotationKeyList& from, RotationKeyList& to, CopyContext&) { to = from; }
};

struct BoneCurve {
  ENG_REFLECT(BoneCurve, void, FIELDS(path, interpolation, keys));
  std::string path;
  RotationInterpolation interpolation = RotationInterpolation::Slerp;
  RotationKeyList keys;

  Quaternion Sample(float time) const;
  float EndTime() const { return keys.keys.empty() ? 0.0f : keys.keys.back().time; }
};

class AnimationClip {
  ENG_REFLECT(AnimationClip, void, FIELDS(length, loop, curves));

 public:
  float length = 0.0f;
  bool loop = true;
  std::vector<BoneCurve> curves;

  // Seconds: `length`, or the latest key's time when that is 0.
  float Length() const;
};

}  // namespace eng
