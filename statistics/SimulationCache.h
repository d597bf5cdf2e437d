#pragma once
// Simulated figures kept by their key (what is simulated and for how many draws), computed
// once per program by one worker thread, so that a paint never waits for a simulation: it
// asks with Find, draws what is ready and asks again later. Tools that print or render a
// figure wait for it with Get. The figures do not depend on the history, only on the key, so
// they never go stale, and the order they are computed in changes none of them.
//
// While the worker is busy, the request asked for last runs next (asking again brings a
// waiting one forward): stepping a chart through many draws wants the figure on the screen,
// not the first one stepped past. Of the requests waiting, only the newest few are kept; an
// older one is dropped and computed when someone asks again. Get simulates its own figure at
// once rather than wait in the queue.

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
  // How many figures the worker has finished so far: a window repaints when it grows.
  [[nodiscard]] int Finished();

 private:
  struct Pending {
    SimulationKey Key;
    Job Work;
    std::promise<SimulatedExtremes> Result;
  };
  // How much the worker yields to the windows' thread: this much nicer than the thread that
  // started it.
  static constexpr int kWorkerNice = 10;
  // The requests that may wait at once: a few charts' worth.
  static constexpr std::size_t kMostWaiting = 8;

  // Queues the job of a key not asked for before, or brings its waiting request to the front;
  // the caller holds the lock.
  std::shared_future<SimulatedExtremes> Start(const SimulationKey& key, const Job& job);
  // Drops the oldest waiting requests beyond kMostWaiting.
  void DropStale();
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::map<SimulationKey, std::shared_future<SimulatedExtremes>> figures_;
  std::deque<Pending> queue_;  // the front runs next
  int running_ = 0;
  int finished_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace kelvask
