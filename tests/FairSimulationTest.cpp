#include "statistics/FairSimulation.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>

#include "statistics/ExtremeRanges.h"
#include "statistics/FairMachine.h"
#include "statistics/SimulationCache.h"

namespace kelvask {
namespace {

TEST(FairSimulation, CentralRangeAndTailShareFollowTheirDefinitions) {
  std::vector<double> values;
  for (int i = 1; i <= 200; ++i) values.push_back(201 - i);  // 200 .. 1, unsorted
  EXPECT_EQ(CentralRange(values), (ChanceBand{5, 195}));
  EXPECT_DOUBLE_EQ(UpperTailShare(values, 200), 2.0 / 201);  // one at or above, plus the observed
  EXPECT_DOUBLE_EQ(UpperTailShare(values, 1000), 1.0 / 201);
  EXPECT_DOUBLE_EQ(UpperTailShare(values, 0), 1.0);
}

// For the hottest and coldest of 35 numbers no formula is exact; treating the 35 counts as
// independent binomials gives the range within a count, so the simulation must agree with it.
TEST(FairSimulation, ExtremeRangesAgreeWithIndependentCountsWithinOne) {
  for (const int draws : {13, 52, 208, 455}) {
    SCOPED_TRACE(draws);
    const auto simulated = SimulateFrequencyExtremes(draws, 1000, 99);
    const boost::math::binomial one(draws, 1.0 / 7);
    auto maxQuantile = [&](double level) {  // smallest m with P(max <= m) >= level
      int m = 0;
      while (std::pow(boost::math::cdf(one, m), 35) < level) ++m;
      return m;
    };
    auto minQuantile = [&](double level) {  // smallest m with P(min <= m) >= level
      int m = 0;
      while (1 - std::pow(boost::math::cdf(boost::math::complement(one, m)), 35) < level) ++m;
      return m;
    };
    EXPECT_NEAR(simulated.Max.Lo, maxQuantile(0.025), 1);
    EXPECT_NEAR(simulated.Max.Hi, maxQuantile(0.975), 1);
    EXPECT_NEAR(simulated.Min.Lo, minQuantile(0.025), 1);
    EXPECT_NEAR(simulated.Min.Hi, minQuantile(0.975), 1);
  }
}

// The simulations pick with ranges fixed when compiling; they must take the generator's words
// exactly as UniformBelow and PickDifferent do, or every figure shown would move.
TEST(FairSimulation, FixedRangesTakeTheSameWordsAsUniformBelow) {
  FairMachine general(7), fixed(7);
  for (int round = 0; round < 1000; ++round) {
    ASSERT_EQ(general.UniformBelow(35), fixed.UniformBelowFixed<35>());
    ASSERT_EQ(general.UniformBelow(31), fixed.UniformBelowFixed<31>());
    ASSERT_EQ(general.UniformBelow(1), fixed.UniformBelowFixed<1>());
    ASSERT_EQ(general.UniformBelow(7), fixed.UniformBelowFixed<7>());
  }
  EXPECT_EQ(general.NextWord(), fixed.NextWord());

  struct Case {
    int Cells, K, Trials;
    std::uint64_t Seed;
  };
  for (const Case c : {Case{35, 5, 13, 1}, Case{35, 5, 52, 1'000'052}, Case{34, 4, 9, 2'000'009}, Case{34, 4, 40, 5}}) {
    FairMachine machine(c.Seed);
    ExtremesCollector extremes;
    std::array<int, 35> picked{};
    for (int h = 0; h < 40; ++h) {
      std::vector<int> counts(static_cast<std::size_t>(c.Cells));
      for (int t = 0; t < c.Trials; ++t) {
        PickDifferent(machine, c.Cells, c.K, picked.data());
        for (int i = 0; i < c.K; ++i) ++counts[static_cast<std::size_t>(picked[static_cast<std::size_t>(i)])];
      }
      extremes.Add(counts);
    }
    const auto want = extremes.Result();
    const auto got = c.Cells == 35 ? SimulateFrequencyExtremes(c.Trials, 40, c.Seed)
                                   : SimulateConjunctionExtremes(c.Trials, 40, c.Seed);
    EXPECT_EQ(got.Max, want.Max) << c.Cells << " cells, seed " << c.Seed;
    EXPECT_EQ(got.Min, want.Min) << c.Cells << " cells, seed " << c.Seed;
  }
}

TEST(FairSimulation, TheHottestOf35In52DrawsTypicallyShows13) {
  const auto ranges = FrequencyExtremes(52, WaitForSimulation::Yes);
  ASSERT_TRUE(ranges);
  EXPECT_TRUE(ranges->Max.Holds(13));
  // Kept by its key: asking again without waiting finds the same figures at once.
  const auto again = FrequencyExtremes(52, WaitForSimulation::No);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Max, ranges->Max);
  EXPECT_EQ(again->Min, ranges->Min);
}

TEST(FairSimulation, AskingWithoutWaitingNeverBlocksAndTheFigureArrives) {
  const int draws = 14279;  // a key nothing else asks for
  const auto first = ConjunctionExtremes(draws, WaitForSimulation::No);
  EXPECT_FALSE(first);  // 14,279 draws take far longer than this call
  const auto waited = ConjunctionExtremes(draws, WaitForSimulation::Yes);
  ASSERT_TRUE(waited);
  EXPECT_LT(waited->Min.Hi, waited->Max.Lo);
}

// A figure waited for is simulated at once, not after the figures queued before it: with the
// worker held up by a slow job and two more queued, Get returns while they still wait, and
// the cache stays busy until every one is done.
TEST(SimulationCache, AWaitedFigureDoesNotWaitBehindTheQueue) {
  SimulationCache cache;
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  std::atomic<int> done{0};
  const auto slow = [&] {
    released.wait();
    ++done;
    return SimulatedExtremes{};
  };
  EXPECT_FALSE(cache.Find({"held", 1}, slow));
  EXPECT_FALSE(cache.Find({"queued", 1}, slow));
  // Should Get wait behind the queue, the slow jobs are let go after a while and it fails
  // below instead of hanging.
  std::atomic<bool> returned{false};
  std::thread letGo([&] {
    for (int i = 0; i < 1000 && !returned; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!returned) release.set_value();
  });
  SimulatedExtremes wanted;
  wanted.Statistic = {1.0, 2.0};
  const auto got = cache.Get({"wanted", 1}, [&] { return wanted; });
  const int doneWhenGot = done.load();
  const bool busyWhenGot = cache.Busy();
  returned = true;
  letGo.join();
  EXPECT_EQ(got.Statistic, wanted.Statistic);
  ASSERT_EQ(doneWhenGot, 0) << "the waited-for figure came after those queued before it";
  EXPECT_TRUE(busyWhenGot);
  const auto again = cache.Find({"wanted", 1}, [] { return SimulatedExtremes{}; });
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Statistic, wanted.Statistic);
  release.set_value();
  for (int i = 0; i < 2000 && cache.Busy(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_FALSE(cache.Busy());
  EXPECT_EQ(done.load(), 2);
}

}  // namespace
}  // namespace kelvask
