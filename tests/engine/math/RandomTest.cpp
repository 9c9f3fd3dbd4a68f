/*
 * Tests the static random generator in three ways: exact pinned outputs, hand-picked states that
 * force extreme results, and seeded loops that check ranges. The state is shared by all callers
 * and draws advance it, so a test that depends on particular numbers first calls InitState or
 * SetState. Adding, removing or reordering a draw in such a test changes the numbers that follow.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace eng {
namespace {

// Reseeds first, so the result does not depend on what ran before. The ints lie in 0 to 999, which
// float holds exactly, so whole vectors can be compared with ==.
std::vector<float> Draws(uint32_t seed, int n) {
  Random::InitState(seed);
  std::vector<float> out;
  for (int i = 0; i < n; ++i) {
    out.push_back(Random::value());
    out.push_back(static_cast<float>(Random::Range(0, 1000)));
    out.push_back(Random::Range(-5.0f, 5.0f));
  }
  return out;
}

TEST(Random, SameSeedSameSequence) {
  EXPECT_EQ(Draws(42, 100), Draws(42, 100));
  EXPECT_NE(Draws(42, 100), Draws(43, 100));
  EXPECT_NE(Draws(0, 10), Draws(1, 10));

  Random::InitState(9);
  Random::value();
  // Taken after one draw, so this is a state in mid-sequence. The replay has to repeat the same
  // calls in the same order to match.
  Random::State saved = Random::state();
  float a = Random::value(), b = Random::Range(0.0f, 1.0f);
  Random::SetState(saved);
  EXPECT_EQ(Random::value(), a);
  EXPECT_EQ(Random::Range(0.0f, 1.0f), b);
}

TEST(Random, SequenceIsPinnedAcrossPlatforms) {
  // Replays and seeded levels depend on these exact numbers: changing the generator or its
  // mappings breaks every recorded run.
  Random::InitState(12345);
  // Braced initializers are evaluated left to right, which fixes the order of the draws; function
  // arguments would not.
  const uint32_t raw[] = {Random::NextUInt(), Random::NextUInt(), Random::NextUInt()};
  const int ints[] = {Random::Range(0, 10), Random::Range(-100, 100), Random::Range(0, 1 << 30)};
  const float values[] = {Random::value(), Random::Range(2.0f, 3.0f)};
  EXPECT_EQ(raw[0], 692788716u);
  EXPECT_EQ(raw[1], 3673367756u);
  EXPECT_EQ(raw[2], 558115199u);
  EXPECT_EQ(ints[0], 0);
  EXPECT_EQ(ints[1], 89);
  EXPECT_EQ(ints[2], 548825217);
  EXPECT_EQ(values[0], 0x1.cdd1ccp-2f);  // 0.450995624
  EXPECT_EQ(values[1], 0x1.4208b4p+1f);  // 2.5158906

  // The generator is Marsaglia's xorshift128: his published state gives his published output.
  Random::SetState({123456789u, 362436069u, 521288629u, 88675123u});
  EXPECT_EQ(Random::NextUInt(), 3701687786u);
  EXPECT_EQ(Random::NextUInt(), 458299110u);
}

TEST(Random, IntRangeExcludesMaxAndReturnsMinWhenEmpty) {
  struct Case { int a, b; };
  // Equal and reversed bounds both count as empty. As unsigned, INT_MIN - 0 is 2^31, so a span
  // computed without comparing the bounds first would not look empty.
  const Case empty[] = {{5, 5}, {5, 3}, {0, INT_MIN}, {INT_MAX, INT_MAX}};
  for (const Case& c : empty)
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(c.a, c.b), c.a) << c.a << ", " << c.b;

  Random::InitState(3);
  const Case spans[] = {{0, 1}, {0, 2}, {0, 3}, {-2, 2}, {10, 17}};
  for (const Case& c : spans) {
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
      int r = Random::Range(c.a, c.b);
      ASSERT_GE(r, c.a);
      ASSERT_LT(r, c.b) << "max is exclusive";
      seen.insert(r);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.b - c.a) << "every value in [" << c.a << ", " << c.b << ") is drawn";
  }
  for (int i = 0; i < 1000; ++i) {
    // The span is 2^32 - 1, which does not fit an int.
    int r = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(r, INT_MAX);
  }
}

TEST(Random, FloatRangeIncludesBothEndsInEitherOrder) {
  // Raw outputs with all-ones and all-zero low bits: the extremes of value().
  const Random::State top{0, 1, 1, 0x007FFFF0u}, bottom{0, 1, 1, 0};
  // In xorshift128 a first word of 0 leaves only w ^ (w >> 19) as output. For top that is 0x7FFFF0
  // ^ 0xF = 0x7FFFFF, 23 one bits; for bottom it is 0. Each draw moves the state on, so it is set
  // again before the next check.
  Random::SetState(top);
  EXPECT_EQ(Random::value(), 1.0f);
  Random::SetState(bottom);
  EXPECT_EQ(Random::value(), 0.0f);
  Random::SetState(top);
  EXPECT_EQ(Random::Range(2.5f, 7.0f), 7.0f);
  Random::SetState(bottom);
  EXPECT_EQ(Random::Range(2.5f, 7.0f), 2.5f);
  Random::SetState(top);
  EXPECT_EQ(Random::Range(7.0f, 2.5f), 2.5f) << "reversed bounds run from a to b";
  EXPECT_EQ(Random::Range(0.1f, 0.1f), 0.1f);

  Random::InitState(11);
  double sum = 0;
  for (int i = 0; i < 20000; ++i) {
    float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    float r = Random::Range(3.0f, -1.0f);
    ASSERT_GE(r, -1.0f);
    ASSERT_LE(r, 3.0f);
    sum += v;
  }
  // The mean of 20000 uniform draws has a standard deviation of about 0.289 / sqrt(20000) = 0.002,
  // so 0.01 leaves nearly five of them.
  EXPECT_NEAR(sum / 20000.0, 0.5, 0.01);
}

TEST(Random, GeometricDraws) {
  Random::InitState(5);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
    ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
    Quaternion q = Random::rotation();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace eng
