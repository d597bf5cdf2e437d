#include "statistics/FairMachine.h"
#include "statistics/TwinHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace kelvask {
namespace {

// The simulations' figures are published, so the machine's output is pinned: a change of
// generator or mapping would silently move every simulated range.
TEST(FairMachine, SeedOneGivesThePinnedDraws) {
  constexpr std::array<std::array<int, 5>, 5> kFirstDraws = {{
      {3, 17, 18, 24, 34},
      {4, 15, 16, 18, 20},
      {1, 5, 7, 14, 27},
      {7, 9, 14, 15, 33},
      {5, 9, 11, 22, 31},
  }};
  FairMachine machine(1);
  for (const auto& expected : kFirstDraws) EXPECT_EQ(machine.NextDraw(), expected);
}

TEST(FairMachine, WordsAreTheStandardEnginesOwn) {
  FairMachine machine(1);
  std::mt19937_64 engine(1);
  EXPECT_EQ(machine.NextWord(), 2469588189546311528ULL);
  EXPECT_EQ(machine.NextWord(), (engine(), engine()));
}

TEST(FairMachine, UniformBelowIsTheWordsRemainderWhenNothingIsRejected) {
  // For small n the rejected words are fewer than 1 in 2^58, so the first words map directly.
  for (const int n : {1, 2, 7, 35, 1000}) {
    SCOPED_TRACE(n);
    FairMachine machine(42);
    std::mt19937_64 engine(42);
    for (int i = 0; i < 100; ++i) {
      EXPECT_EQ(machine.UniformBelow(n), static_cast<int>(engine() % static_cast<std::uint64_t>(n)));
    }
  }
}

TEST(FairMachine, DrawsAreFiveDifferentAscendingNumbersEachEquallyOften) {
  FairMachine machine(7);
  std::array<int, 36> counts{};
  constexpr int kDraws = 35000;
  for (int i = 0; i < kDraws; ++i) {
    const auto draw = machine.NextDraw();
    ASSERT_TRUE(std::is_sorted(draw.begin(), draw.end()));
    ASSERT_EQ(std::adjacent_find(draw.begin(), draw.end()), draw.end());
    ASSERT_GE(draw.front(), 1);
    ASSERT_LE(draw.back(), 35);
    for (const int n : draw) ++counts[static_cast<std::size_t>(n)];
  }
  // Each count is about Binomial(35000, 1/7): mean 5000, sd 65; 6 sd is never reached by chance.
  for (std::size_t n = 1; n <= 35; ++n) EXPECT_NEAR(counts[n], 5000, 400) << n;
}

// A twin of any length is the machine's first draws, whichever lengths were asked for before.
TEST(FairMachine, TwinDrawsOfEveryLengthAreTheMachinesFirstDraws) {
  constexpr std::uint64_t kSeed = 5;
  FairMachine machine(kSeed);
  std::vector<DrawRecord> expected;
  for (int d = 0; d < 800; ++d) {
    const auto five = machine.NextDraw();
    DrawRecord record;
    for (std::size_t i = 0; i < 5; ++i) record.Numbers[i] = static_cast<std::uint8_t>(five[i]);
    expected.push_back(record);
  }
  const auto first = [&](int draws) {
    return std::vector<DrawRecord>(expected.begin(), expected.begin() + std::max(draws, 0));
  };
  TwinDraws twin(kSeed);
  for (const int draws : {455, 456, 460, 208, 0, -3, 800, 1, 457}) {
    SCOPED_TRACE(draws);
    EXPECT_EQ(twin.First(draws), first(draws));
    EXPECT_EQ(TwinArchive(kSeed, draws), first(draws));
  }
}

}  // namespace
}  // namespace kelvask
