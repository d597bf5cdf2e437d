#include "statistics/SimulationCache.h"

#include <algorithm>
#include <chrono>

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

std::shared_future<SimulatedExtremes> SimulationCache::Start(const SimulationKey& key, const Job& job,
                                                             bool awaited) {
  if (auto found = figures_.find(key); found != figures_.end()) {
    const auto waiting = std::ranges::find(queue_, key, &Pending::Key);
    if (waiting != queue_.end()) {
      waiting->Awaited = waiting->Awaited || awaited;
      std::rotate(queue_.begin(), waiting, waiting + 1);
    }
    return found->second;
  }
  Pending pending{key, job, {}, awaited};
  auto figure = pending.Result.get_future().share();
  figures_.emplace(key, figure);
  queue_.push_front(std::move(pending));
  DropStale();
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  wake_.notify_one();
  return figure;
}

void SimulationCache::DropStale() {
  for (std::size_t at = queue_.size(); queue_.size() > kMostWaiting && at > kMostWaiting;) {
    --at;
    if (queue_[at].Awaited) continue;
    figures_.erase(queue_[at].Key);
    queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(at));
  }
}

void SimulationCache::Work() {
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
  const auto figure = Start(key, job, false);
  if (figure.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
  return figure.get();
}

SimulatedExtremes SimulationCache::Get(const SimulationKey& key, const Job& job) {
  std::shared_future<SimulatedExtremes> figure;
  {
    std::lock_guard lock(mutex_);
    figure = Start(key, job, true);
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
