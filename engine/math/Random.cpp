#include "engine/math/Random.h"

namespace eng {

namespace {

constexpr uint32_t kDefaultSeed = 0x5eed1234u;

constexpr Random::State Seeded(uint32_t seed) {
  // Spreads one word over the four with the Mersenne Twister's initialiser multiplier; no
  // seed gives the all-zero state xorshift cannot leave.
  Random::State s;
  s.s0 = seed;
  s.s1 = s.s0 * 1812433253u + 1u;
  s.s2 = s.s1 * 1812433253u + 1u;
  s.s3 = s.s2 * 1812433253u + 1u;
  return s;
}

// Squared length, one operation per statement so no compiler fuses them into a
// platform-dependent multiply-add (acceptance tests below must agree bit for bit).
float SqrLength(float a, float b, float c = 0.0f, float d = 0.0f) {
  float sum = a * a;
  float bb = b * b;
  sum += bb;
  float cc = c * c;
  sum += cc;
  float dd = d * d;
  sum += dd;
  return sum;
}

float Signed(float unit) { return 2.0f * unit - 1.0f; }  // [0,1] -> [-1,1], exact

}  // namespace

// Constant-initialised, so draws made during other files' static initialisation are seeded too.
constinit Random::State Random::s_state = Seeded(kDefaultSeed);

void Random::InitState(uint32_t seed) { s_state = Seeded(seed); }
Random::State Random::state() { return s_state; }
void Random::SetState(const State& s) {
  // All zeros would stick at zero for ever.
  s_state = (s.s0 | s.s1 | s.s2 | s.s3) == 0 ? Seeded(0) : s;
}

uint32_t Random::NextUInt() {
  // Marsaglia's xorshift128.
  State& s = s_state;
  uint32_t t = s.s0 ^ (s.s0 << 11);
  s.s0 = s.s1;
  s.s1 = s.s2;
  s.s2 = s.s3;
  s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
  return s.s3;
}

float Random::value() {
  // 23 bits over 2^23 - 1 steps, so both 0 and 1 are reachable; one division is exact-rounded.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
  // Reject the few low draws that would make the modulo favour small values.
  uint32_t threshold = (0u - span) % span;
  uint32_t r;
  do r = NextUInt();
  while (r < threshold);
  return static_cast<int>(static_cast<int64_t>(a) + r % span);
}

float Random::Range(float a, float b) {
  float t = value();
  // Weighted sum so t = 0 gives a and t = 1 gives b exactly; clamped for rounding in between.
  float wa = a * (1.0f - t);
  float wb = b * t;
  float r = wa + wb;
  return Mathf::Clamp(r, Mathf::Min(a, b), Mathf::Max(a, b));
}

Vector3 Random::insideUnitSphere() {
  for (;;) {
    float x = Signed(value()), y = Signed(value()), z = Signed(value());
    if (SqrLength(x, y, z) <= 1.0f) return {x, y, z};
  }
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    float x = Signed(value()), y = Signed(value());
    if (SqrLength(x, y) <= 1.0f) return {x, y};
  }
}

Vector3 Random::onUnitSphere() {
  // Normalising a uniform point of the ball is uniform on the sphere; tiny ones are too noisy.
  for (;;) {
    float x = Signed(value()), y = Signed(value()), z = Signed(value());
    float sq = SqrLength(x, y, z);
    if (sq <= 1.0f && sq > 1e-4f) {
      float len = std::sqrt(sq);
      return {x / len, y / len, z / len};
    }
  }
}

Quaternion Random::rotation() {
  // The same trick one dimension up: uniform in the 4-ball, normalised, is uniform on S3.
  for (;;) {
    float x = Signed(value()), y = Signed(value()), z = Signed(value()), w = Signed(value());
    float sq = SqrLength(x, y, z, w);
    if (sq <= 1.0f && sq > 1e-4f) {
      float len = std::sqrt(sq);
      return {x / len, y / len, z / len, w / len};
    }
  }
}

}  // namespace eng
