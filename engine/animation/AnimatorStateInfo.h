#pragma once
// A snapshot of what a layer plays: the state, its length and loop flag, and how far it is.
#include <string_view>

namespace eng {

struct AnimatorStateInfo {
  std::string_view name;  // valid while the animator's controller lives
  int nameHash = 0;
  float length = 0.0f;          // seconds, at the state's speed
  bool loop = false;
  float normalizedTime = 0.0f;  // 1 per play-through; keeps growing while a state loops
  float speed = 1.0f;

  bool IsName(std::string_view n) const { return n == name; }
};

}  // namespace eng
