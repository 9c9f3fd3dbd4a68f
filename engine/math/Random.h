#pragma once
// The game's one random generator (xorshift128, seedable). The same seed gives the same sequence
// on every platform and standard library: all mappings from bits to values are our own. Until
// InitState is called it runs from a fixed seed, so unseeded runs repeat as well. Main thread only.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class Random {
 public:
  struct State {
    uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  };

  static void InitState(uint32_t seed);
  // Saving and restoring the state replays the same draws.
  static State state();
  static void SetState(const State& s);

  // Uniform in [a, b); a when b <= a.
  static int Range(int a, int b);
  // Uniform between a and b, both ends included; works with a > b too.
  static float Range(float a, float b);
  // Uniform in [0, 1], both ends included.
  static float value();

  // Uniform inside or on the unit sphere / circle.
  static Vector3 insideUnitSphere();
  static Vector2 insideUnitCircle();
  // Uniform on the surface of the unit sphere.
  static Vector3 onUnitSphere();
  // Uniformly distributed rotation.
  static Quaternion rotation();
  static Quaternion rotationUniform() { return rotation(); }

  // Raw 32 random bits (the generator's next output).
  static uint32_t NextUInt();

 private:
  static State s_state;
};

}  // namespace eng
