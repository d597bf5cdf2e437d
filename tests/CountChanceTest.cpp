#include "statistics/CountChance.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>

#include "statistics/FairSimulation.h"
#include "tests/FairHistories.h"

namespace kelvask {
namespace {

TEST(CountChance, BandsAreTheSmallestCountsReachingTheTails) {
  struct Row { int Trials; double P; ChanceBand Band; };
  constexpr Row kRows[] = {
      {13, 1.0 / 7, {0, 5}},   {26, 1.0 / 7, {1, 7}},     {52, 1.0 / 7, {3, 13}},
      {104, 1.0 / 7, {8, 22}}, {208, 1.0 / 7, {20, 40}},  {14280, 1.0 / 7, {1958, 2122}},
      {4, 4.0 / 34, {0, 2}},   {30, 4.0 / 34, {1, 7}},    {0, 1.0 / 7, {0, 0}},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.Trials);
    const auto band = CentralBinomialBand(row.Trials, row.P);
    EXPECT_EQ(band, row.Band);
    if (row.Trials == 0) continue;
    // The definition itself, against Boost's cdf: the count below each end falls short.
    const boost::math::binomial dist(row.Trials, row.P);
    EXPECT_GE(boost::math::cdf(dist, band.Lo), 0.025);
    if (band.Lo > 0) {
      EXPECT_LT(boost::math::cdf(dist, band.Lo - 1), 0.025);
    }
    EXPECT_GE(boost::math::cdf(dist, band.Hi), 0.975);
    EXPECT_LT(boost::math::cdf(dist, band.Hi - 1), 0.975);
  }
}

// One number's count in simulated fair histories falls below and above the band as often as
// the exact binomial tails say.
TEST(CountChance, SimulatedCountsLeaveTheBandAsOftenAsTheBinomialSays) {
  for (const int draws : {52, 208}) {
    SCOPED_TRACE(draws);
    FairMachine machine(11);
    const auto band = CentralBinomialBand(draws, 1.0 / 7);
    const boost::math::binomial dist(draws, 1.0 / 7);
    constexpr int kHistories = 2000;
    int below = 0, above = 0;
    for (int h = 0; h < kHistories; ++h) {
      const int count = CountsOf(FairHistory(machine, draws))[6];
      below += count < band.Lo;
      above += count > band.Hi;
    }
    EXPECT_TRUE(WithinSamplingError(below, kHistories, boost::math::cdf(dist, band.Lo - 1))) << below;
    EXPECT_TRUE(WithinSamplingError(above, kHistories, 1 - boost::math::cdf(dist, band.Hi))) << above;
  }
}

TEST(CountChance, ANumberNeverDrawnHasPartnersWithNothingToTest) {
  const std::array<int, 34> none{};
  const auto figure = ConjunctionChance(none, 0);
  EXPECT_EQ(figure.Expected, 0);
  EXPECT_EQ(figure.Band, (ChanceBand{0, 0}));
  EXPECT_EQ(figure.Test->P, 1.0);
  EXPECT_EQ(ChanceVerdict(figure.Test->P), "as chance gives");
}

TEST(CountChance, FrequencyFigureOfKnownCounts) {
  std::array<int, 35> even{};
  even.fill(52 * 5 / 35);  // 7 each, 245 of 260 numbers
  const auto figure = FrequencyChance(even, 52);
  EXPECT_DOUBLE_EQ(figure.Expected, 52.0 / 7);
  EXPECT_EQ(figure.Band, (ChanceBand{3, 13}));
  ASSERT_TRUE(figure.Test);
  EXPECT_EQ(figure.Test->Df, 34);
  const double e = 52.0 / 7;
  EXPECT_NEAR(figure.Test->Statistic, 35 * (7 - e) * (7 - e) / e * 34 / 30, 1e-9);
  EXPECT_GT(figure.Test->P, 0.999);  // far too even is not flagged: the test is one-sided
}

// The adjusted statistic's 5% test flags fair histories at 5% and histories with one number
// drawn 20% more often at the rate its power says; one drawn twice as often is flagged in 208
// draws nearly always (the power formula is meant for small excesses and says 93%).
TEST(CountChance, FairHistoriesAreFlaggedAtFivePercentAndLoadedOnesAtThePowerRate) {
  constexpr int kHistories = 600;
  struct Row { int Draws; double Excess; double Rate; };
  const Row rows[] = {
      {208, 1.0, 0.05},
      {2000, 1.0, 0.05},
      {1000, 1.2, FrequencyTestPower(1000, 1.2, 0.05)},
      {2000, 1.2, FrequencyTestPower(2000, 1.2, 0.05)},
  };
  FairMachine machine(5);
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.Draws << " draws, excess " << row.Excess);
    int flagged = 0;
    for (int h = 0; h < kHistories; ++h) {
      const auto history = row.Excess == 1.0 ? FairHistory(machine, row.Draws)
                                              : LoadedHistory(machine, row.Draws, row.Excess);
      flagged += FrequencyChance(CountsOf(history), row.Draws).Test->P < kChanceLevel;
    }
    EXPECT_TRUE(WithinSamplingError(flagged, kHistories, row.Rate)) << flagged << " of " << kHistories;
  }
  int flagged = 0;
  for (int h = 0; h < kHistories; ++h) {
    flagged += FrequencyChance(CountsOf(LoadedHistory(machine, 208, 2.0)), 208).Test->P < kChanceLevel;
  }
  EXPECT_GT(flagged, kHistories * 0.8);
}

TEST(CountChance, PartnersOfAFairNumberAreFlaggedAtFivePercent) {
  FairMachine machine(6);
  constexpr int kHistories = 600;
  int flagged = 0, outsideBand = 0;
  for (int h = 0; h < kHistories; ++h) {
    // Every number in 208 draws, then the partners of number 1 in the draws that hold it.
    const auto history = FairHistory(machine, 208);
    std::array<int, 35> partners{};
    int drawn = 0;
    for (const auto& draw : history) {
      if (draw[0] != 1) continue;
      ++drawn;
      for (int i = 1; i < 5; ++i) ++partners[static_cast<std::size_t>(draw[static_cast<std::size_t>(i)] - 1)];
    }
    const auto figure = ConjunctionChance(std::span(partners).subspan(1), drawn);
    flagged += figure.Test->P < kChanceLevel;
    outsideBand += !figure.Band.Holds(partners[1]);
  }
  EXPECT_TRUE(WithinSamplingError(flagged, kHistories, 0.05)) << flagged;
  EXPECT_LE(outsideBand, kHistories * 0.05 + 4 * std::sqrt(kHistories * 0.05));
}

}  // namespace
}  // namespace kelvask
