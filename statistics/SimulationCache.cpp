#include "statistics/SimulationCache.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace kelvask {

SimulationCache& SimulationCache::Shared() {
  static SimulationCache cache;
  return cache;
}

SimulationCache::~SimulationCache() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

std::shared_future<SimulatedExtremes> SimulationCache::Start(const SimulationKey& key, const Job& job) {
  if (auto found = figures_.find(key); found != figures_.end()) {
    // Asked again while it waits: it is wanted now.
    const auto waiting = std::ranges::find(queue_, key, &Pending::Key);
    if (waiting != queue_.end()) std::rotate(queue_.begin(), waiting, waiting + 1);
    return found->second;
  }
  Pending pending{key, job, {}};
  auto figure = pending.Result.get_future().share();
  figures_.emplace(key, figure);
  queue_.push_front(std::move(pending));
  DropStale();
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  wake_.notify_one();
  return figure;
}

void SimulationCache::DropStale() {
  // Nobody waits for a queued figure: Get takes its own out of the queue.
  while (queue_.size() > kMostWaiting) {
    figures_.erase(queue_.back().Key);
    queue_.pop_back();
  }
}

void SimulationCache::Work() {
#if defined(__linux__)
  // Below the windows' thread: on a busy or single core the program answers clicks first and
  // the figures come after. (On Linux a thread's nice value is its own.)
  const auto self = static_cast<id_t>(gettid());
  errno = 0;
  if (const int nice = getpriority(PRIO_PROCESS, self); errno == 0)
    (void)setpriority(PRIO_PROCESS, self, std::min(nice + kWorkerNice, 19));
#endif
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    Pending pending = std::move(queue_.front());
    queue_.pop_front();
    ++running_;
    lock.unlock();
    pending.Result.set_value(pending.Work());
    lock.lock();
    --running_;
    ++finished_;
  }
}

std::optional<SimulatedExtremes> SimulationCache::Find(const SimulationKey& key, const Job& job) {
  std::lock_guard lock(mutex_);
  const auto figure = Start(key, job);
  if (figure.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
  return figure.get();
}

SimulatedExtremes SimulationCache::Get(const SimulationKey& key, const Job& job) {
  std::shared_future<SimulatedExtremes> figure;
  std::optional<Pending> own;
  {
    std::lock_guard lock(mutex_);
    figure = Start(key, job);
    // A caller that waits takes its own figure out of the queue and simulates it at once,
    // instead of waiting behind every figure a paint asked for before (the same job, so
    // the same figure). The one being simulated now is waited for.
    const auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Pending& p) { return p.Key == key; });
    if (queued != queue_.end()) {
      own = std::move(*queued);
      queue_.erase(queued);
      ++running_;  // still busy for those who wait for every figure
    }
  }
  if (own) {
    own->Result.set_value(own->Work());
    std::lock_guard lock(mutex_);
    --running_;
  }
  return figure.get();
}

bool SimulationCache::Busy() {
  std::lock_guard lock(mutex_);
  return running_ > 0 || !queue_.empty();
}

int SimulationCache::Finished() {
  std::lock_guard lock(mutex_);
  return finished_;
}

}  // namespace kelvask
