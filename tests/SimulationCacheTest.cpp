// The cache of simulated figures: while the worker is busy, the figure asked for last runs
// next (stepping a chart through many draws wants the figure on the screen, not the first one
// stepped past), waiting requests nobody asked for again are dropped, and a figure is the
// same for its key whenever and however often it is computed.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "statistics/SimulationCache.h"
#include "tests/WorkerGate.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace kelvask {
namespace {

// Jobs that record the order they ran in; the first one waits at a gate so that the others
// queue up behind it.
class OrderedJobs {
 public:
  SimulationCache::Job Job(int size, bool gated = false) {
    return [this, size, gated] {
      if (gated) gate_.Hold();
      std::lock_guard lock(mutex_);
      ran_.push_back(size);
      SimulatedExtremes figure;
      figure.Max = {static_cast<double>(size), static_cast<double>(size + 1)};
      return figure;
    };
  }
  void WaitUntilTheGatedJobRuns() { gate_.WaitUntilHeld(); }
  void Open() { gate_.Open(); }
  std::vector<int> Ran() {
    std::lock_guard lock(mutex_);
    return ran_;
  }

 private:
  WorkerGate gate_;
  std::mutex mutex_;
  std::vector<int> ran_;
};

SimulationKey Key(int size) { return {"frequency", size}; }

void WaitWhileBusy(SimulationCache& cache) {
  while (cache.Busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(SimulationCache, TheNewestRequestRunsFirstAndAskingAgainBringsOneForward) {
  SimulationCache cache;
  OrderedJobs jobs;
  EXPECT_FALSE(cache.Find(Key(1), jobs.Job(1, true)));
  jobs.WaitUntilTheGatedJobRuns();
  for (int size : {2, 3, 4}) EXPECT_FALSE(cache.Find(Key(size), jobs.Job(size)));
  EXPECT_FALSE(cache.Find(Key(2), jobs.Job(2)));  // asked again: it is wanted now
  jobs.Open();
  WaitWhileBusy(cache);
  EXPECT_EQ(jobs.Ran(), (std::vector<int>{1, 2, 4, 3}));
  for (int size : {1, 2, 3, 4}) {
    const auto figure = cache.Find(Key(size), jobs.Job(size));
    ASSERT_TRUE(figure) << size;
    EXPECT_EQ(figure->Max.Lo, size);
  }
  EXPECT_EQ(jobs.Ran().size(), 4u) << "a figure was computed twice";
}

TEST(SimulationCache, StaleRequestsAreDroppedAndComputedTheSameWhenAskedAgain) {
  SimulationCache cache;
  OrderedJobs jobs;
  EXPECT_FALSE(cache.Find(Key(0), jobs.Job(0, true)));
  jobs.WaitUntilTheGatedJobRuns();
  constexpr int kStepped = 200;  // a chart stepped through many draws while the worker is busy
  for (int size = 1; size <= kStepped; ++size) EXPECT_FALSE(cache.Find(Key(size), jobs.Job(size)));
  jobs.Open();
  WaitWhileBusy(cache);
  const auto ran = jobs.Ran();
  ASSERT_GE(ran.size(), 2u);
  EXPECT_LT(ran.size(), 50u) << "every stale request was simulated";
  EXPECT_EQ(ran[1], kStepped) << "the figure asked for last did not run first";
  // A dropped figure asked for again is computed then, the same as it would have been.
  const auto again = cache.Get(Key(1), jobs.Job(1));
  EXPECT_EQ(again.Max.Lo, 1);
  EXPECT_EQ(again.Max.Hi, 2);
}

#if defined(__linux__)
// The worker yields to the thread that asks (the windows' thread): on one busy core the
// program still answers clicks while figures are simulated.
TEST(SimulationCache, TheWorkerRunsBelowTheThreadThatAsks) {
  SimulationCache cache;
  std::atomic<int> workerNice{-100};
  const int askerNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  EXPECT_FALSE(cache.Find(Key(1), [&workerNice] {
    workerNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    return SimulatedExtremes{};
  }));
  WaitWhileBusy(cache);
  EXPECT_EQ(workerNice, std::min(askerNice + 10, 19));
  EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), askerNice) << "the asking thread was lowered";
}
#endif

}  // namespace
}  // namespace kelvask
