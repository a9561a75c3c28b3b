// The game's random generator: repeatable when seeded, and always inside its range.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/services/MersenneRandom.h"

namespace kalameh::test {
namespace {

using platform::MersenneRandom;

// Mixes whole and real draws, since the argument types pick the overload, so a comparison covers
// both kinds and their order. Int and float values fit in a double exactly, which makes equality a
// fair test. The call moves the generator on by 100 draws.
std::vector<double> Draws(MersenneRandom& random) {
  std::vector<double> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(random.Range(0, 1000));
    out.push_back(random.Range(-1.0f, 1.0f));
  }
  return out;
}

TEST(MersenneRandomTest, TheSameSeedGivesTheSameDrawsAndAnotherSeedOthers) {
  MersenneRandom a(42), b(42), c(43);
  const auto first = Draws(a);
  EXPECT_EQ(first, Draws(b));
  EXPECT_NE(first, Draws(c));
  // This generator has already been drawn from, so seeding must discard its progress and match a
  // fresh one built with 42.
  a.Seed(42);
  EXPECT_EQ(Draws(a), first);
}

TEST(MersenneRandomTest, TwoGeneratorsSeededFromTheSystemDiffer) {
  MersenneRandom a, b;
  EXPECT_NE(Draws(a), Draws(b));
}

TEST(MersenneRandomTest, IntegersCoverTheHalfOpenRangeAndNothingElse) {
  MersenneRandom random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(random.Range(-3, 4));
  // The upper bound 4 is left out. With seven values and 2000 draws from a fixed seed, the outcome
  // is the same on every run.
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
  EXPECT_EQ(random.Range(5, 5), 5);
  // An empty or reversed whole range returns its first argument.
  EXPECT_EQ(random.Range(5, 2), 5);
  // The width of this range doesn't fit in an int, so a plain int subtraction would overflow.
  const int whole = random.Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(whole, INT32_MAX);
}

TEST(MersenneRandomTest, RealsStayInTheClosedRangeWhicheverWayItIsGiven) {
  MersenneRandom random(7);
  for (int i = 0; i < 2000; ++i) {
    const float forward = random.Range(0.5f, 1.5f);
    // Unlike whole numbers, reversed real bounds span the same range.
    const float backward = random.Range(1.5f, 0.5f);
    ASSERT_TRUE(forward >= 0.5f && forward <= 1.5f) << forward;
    ASSERT_TRUE(backward >= 0.5f && backward <= 1.5f) << backward;
  }
  EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace kalameh::test
