/*
 * Checks the bounds of the random ranges and that a seed fixes the sequence. Seeding first makes
 * each run draw the same numbers, so a failure repeats.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace ink {
namespace {

TEST(RandomTest, RangesKeepTheirBounds) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4) << "the maximum of the integer range is excluded";
    seen.insert(v);
    float f = Random::Range(0.7f, 1.2f);
    ASSERT_GE(f, 0.7f);
    ASSERT_LE(f, 1.2f);
    // The small allowance covers float rounding for points on the rim.
    ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-6f);
  }
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed integer range returns its first argument.
  EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  Random::InitState(99);
  std::vector<uint32_t> a;
  for (int i = 0; i < 8; ++i) a.push_back(Random::NextUInt());
  Random::InitState(99);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Random::NextUInt(), a[static_cast<size_t>(i)]);
}

}  // namespace
}  // namespace ink
