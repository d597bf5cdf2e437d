/*
 * Checks the chances of matching zero to five numbers against the counted ways, their wording as
 * odds, and how often 100,000 simulated fair draws match one fixed set.
 */
#include "statistics/MatchChance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "tests/FairHistories.h"

namespace kelvask {
namespace {

TEST(MatchChance, ExactChancesOfZeroToFiveMatches) {
  const auto chances = MatchChances();
  // C(5,k) C(30,5-k) / C(35,5), C(35,5) = 324,632.
  constexpr std::array<double, 6> kWays = {142506, 137025, 40600, 4350, 150, 1};
  for (int k = 0; k <= 5; ++k) EXPECT_NEAR(chances[static_cast<std::size_t>(k)], kWays[static_cast<std::size_t>(k)] / 324632.0, 1e-12) << k;
  EXPECT_NEAR(std::accumulate(chances.begin(), chances.end(), 0.0), 1.0, 1e-12);
}

TEST(MatchChance, OddsAreWrittenAsTheUserReadsThem) {
  // The odds are one over the chance: 4350 ways give 74.63, written with one decimal, while 250.4
  // loses its decimals. Rounding comes before the comma, so 999.6 becomes 1,000.
  const std::pair<double, const char*> kCases[] = {
      {1 / 324632.0, "324,632"}, {150 / 324632.0, "2,164"}, {1 / 999.6, "1,000"}, {1 / 250.4, "250"},
      {4350 / 324632.0, "74.6"}, {40600 / 324632.0, "8.0"}, {0.5, "2.0"},
  };
  for (const auto& [chance, text] : kCases) EXPECT_EQ(OddsText(chance), text) << chance;
}

TEST(MatchChance, FairDrawsMatchOneSetAsOftenAsTheChancesSay) {
  FairMachine machine(12);
  const std::array<int, 5> set = {3, 9, 17, 22, 35};
  constexpr int kDraws = 100000;
  std::array<int, 6> seen{};
  for (const auto& draw : FairHistory(machine, kDraws)) {
    int matches = 0;
    for (const int n : draw) matches += std::find(set.begin(), set.end(), n) != set.end();
    ++seen[static_cast<std::size_t>(matches)];
  }
  const auto chances = MatchChances();
  // Four matches are expected about 46 times in 100,000 draws and five about 0.3 times, so only
  // the commoner counts are compared.
  for (int k = 0; k <= 3; ++k) EXPECT_TRUE(WithinSamplingError(seen[static_cast<std::size_t>(k)], kDraws, chances[static_cast<std::size_t>(k)])) << k;
}

}  // namespace
}  // namespace kelvask
