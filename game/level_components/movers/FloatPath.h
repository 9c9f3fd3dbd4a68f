#pragma once
// The step the path followers share: which target comes after `index`, and whether a
// non-looping path has just run out (the follower then switches itself off).
struct FloatPathStep {
  int next;
  bool finished;
};

inline FloatPathStep NextFloatTarget(int index, int length, bool loop) {
  if (length <= 0) return {index, true};
  const bool finished = !loop && index + 1 == length;
  return {(index + 1) % length, finished};
}
