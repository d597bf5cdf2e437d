/*
 * Pins down the random set generator: the clock gives a seed, the seed drives a fixed number
 * sequence, and the sequence fills a set with five different numbers from 1 to 35. Because the
 * seed comes only from the time of day, the same time must give the same set, which lets whole
 * sets be written down as expected values.
 */
#include "shell/RandomSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kelvask {
namespace {

using Set = std::array<std::uint8_t, 5>;

TEST(RandomSet, SeedFromTheClock) {
  // Seconds and hundredths form the high 16 bits, hours and minutes the low 16.
  EXPECT_EQ(SeedFromClock({10, 5, 30, 25}), (30u * 256 + 25) << 16 | (10u * 256 + 5));
  EXPECT_EQ(SeedFromClock({0, 0, 0, 0}), 0u);
  EXPECT_EQ(SeedFromClock({23, 59, 59, 99}), 996349755u);
}

TEST(RandomSet, GeneratorSequenceFromSeedZero) {
  RandomState state;
  EXPECT_EQ(Random(state, 35), 0);  // the seed steps to 1: floor(35 / 2^32)
  EXPECT_EQ(state.RandomSeed, 1u);
  // The step from 1 gives 134775814, and 35 * 134775814 / 2^32 is about 1.1, so the result is 1.
  EXPECT_EQ(Random(state, 35), 1);
  EXPECT_EQ(state.RandomSeed, 134775814u);
  EXPECT_EQ(Random(state, 35), 30);
  RandomState single;
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Random(single, 1), 0);
}

// Expected is in the order the numbers were found, not sorted, so a change in the order of
// generation fails too.
struct SetCase {
  TimeOfDay Time;
  Set Expected;
  std::uint32_t SeedAfter;  // 0: not checked
};

// Whole sets for fixed clocks. At 10:22:17.99 the candidates run 15 15 25 25 19 15 7 15 15 5:
// five repeats are thrown away before the fifth number is found.
TEST(RandomSet, WholeSetsForFixedClocks) {
  const SetCase cases[] = {
      {{10, 5, 30, 25}, {34, 35, 14, 15, 23}, 2704154134u},
      {{0, 0, 0, 0}, {1, 2, 31, 8, 10}, 0},
      {{0, 2, 0, 0}, {3, 25, 20, 13, 34}, 0},
      {{12, 0, 0, 0}, {14, 28, 2, 11, 7}, 0},
      {{23, 59, 59, 99}, {29, 12, 17, 33, 34}, 0},
      {{10, 22, 17, 99}, {15, 25, 19, 7, 5}, 0},
  };
  for (const auto& c : cases) {
    RandomState state;
    state.RandomSeed = 12345;  // whatever came before, the clock reseeds
    GenerateRandomSet(state, c.Time);
    EXPECT_EQ(state.RandomSet, c.Expected) << c.Time.Hour << ":" << c.Time.Minute;
    if (c.SeedAfter != 0) {
      EXPECT_EQ(state.RandomSeed, c.SeedAfter);
    }
  }
}

TEST(RandomSet, SameHundredthSameSet) {
  RandomState first, second;
  GenerateRandomSet(first, {8, 15, 42, 7});
  // A different seed beforehand must not matter.
  second.RandomSeed = 99;
  GenerateRandomSet(second, {8, 15, 42, 7});
  EXPECT_EQ(first.RandomSet, second.RandomSet);
}

TEST(RandomSet, EverySetHoldsFiveDifferentNumbers) {
  for (int h = 0; h < 24; ++h) {
    for (int m = 0; m < 60; m += 7) {
      for (int s = 0; s < 60; s += 13) {
        for (int c = 0; c < 100; c += 11) {
          RandomState state;
          GenerateRandomSet(state, {h, m, s, c});
          // A sorted copy puts equal numbers side by side, and its two ends bound all the others.
          auto sorted = state.RandomSet;
          std::sort(sorted.begin(), sorted.end());
          ASSERT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
          ASSERT_GE(sorted.front(), 1);
          ASSERT_LE(sorted.back(), 35);
        }
      }
    }
  }
}

TEST(RandomSet, ClockReadsAValidTimeOfDay) {
  const auto now = CurrentTimeOfDay();
  EXPECT_GE(now.Hour, 0);
  EXPECT_LE(now.Hour, 23);
  EXPECT_LE(now.Minute, 59);
  // 60 leaves room for a leap second, as C's broken-down time does.
  EXPECT_LE(now.Second, 60);
  EXPECT_GE(now.Hundredths, 0);
  EXPECT_LE(now.Hundredths, 99);
}

}  // namespace
}  // namespace kelvask
