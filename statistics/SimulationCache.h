#pragma once
// Simulated figures kept by their key (what is simulated and for how many draws), computed
// once per program on a worker thread, so that a paint never waits for a simulation: it asks
// with Find, draws what is ready and asks again later. Tools that print or render a figure
// wait for it with Get. The figures do not depend on the history, only on the key, so they
// never go stale.

#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>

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

  // The figures when ready; otherwise starts `job` on a worker thread (once) and returns none.
  [[nodiscard]] std::optional<SimulatedExtremes> Find(const SimulationKey& key, const Job& job);
  // The figures, computing them first or waiting for the worker.
  [[nodiscard]] SimulatedExtremes Get(const SimulationKey& key, const Job& job);
  // True while some simulation runs; a window that drew without one repaints when it ends.
  [[nodiscard]] bool Busy();

 private:
  std::shared_future<SimulatedExtremes>& Start(const SimulationKey& key, const Job& job);

  std::mutex mutex_;
  std::map<SimulationKey, std::shared_future<SimulatedExtremes>> figures_;
};

}  // namespace kelvask
