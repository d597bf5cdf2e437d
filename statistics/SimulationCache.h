#pragma once
// Simulated figures kept by their key (what is simulated and for how many draws), computed
// once per program by one worker thread, one after the other in the order asked, so that a
// paint never waits for a simulation: it asks with Find, draws what is ready and asks again
// later. Tools that print or render a figure
// wait for it with Get, which simulates a figure still queued at once on the caller's thread
// rather than after every figure asked for before it. The figures do not depend on the
// history, only on the key, so they never go stale.

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "statistics/FairSimulation.h"

namespace kelvask {

struct SimulationKey {
  std::string Kind;  // e.g. "frequency", "conjunction", "overdue"
  int Size = 0;      // draws simulated
  friend auto operator<=>(const SimulationKey&, const SimulationKey&) = default;
};

class SimulationCache {
 public:
  using Job = std::function<SimulatedExtremes()>;

  // The program's one cache.
  static SimulationCache& Shared();

  SimulationCache() = default;
  ~SimulationCache();  // the figure being simulated is finished, those waiting are dropped

  // The figures when ready; otherwise queues `job` for the worker (once) and returns none.
  [[nodiscard]] std::optional<SimulatedExtremes> Find(const SimulationKey& key, const Job& job);
  // The figures, computing them first or waiting for the worker.
  [[nodiscard]] SimulatedExtremes Get(const SimulationKey& key, const Job& job);
  // True while a simulation runs or waits; a window that drew without one repaints after.
  [[nodiscard]] bool Busy();

 private:
  struct Pending {
    SimulationKey Key;
    Job Work;
    std::promise<SimulatedExtremes> Result;
  };
  // Queues the job of a key not asked for before; the caller holds the lock.
  std::shared_future<SimulatedExtremes> Start(const SimulationKey& key, const Job& job);
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::map<SimulationKey, std::shared_future<SimulatedExtremes>> figures_;
  std::deque<Pending> queue_;
  int running_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace kelvask
