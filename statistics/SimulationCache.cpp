#include "statistics/SimulationCache.h"

#include <chrono>

namespace kelvask {

SimulationCache& SimulationCache::Shared() {
  static SimulationCache cache;
  return cache;
}

std::shared_future<SimulatedExtremes>& SimulationCache::Start(const SimulationKey& key, const Job& job) {
  auto found = figures_.find(key);
  if (found == figures_.end()) {
    found = figures_.emplace(key, std::async(std::launch::async, job).share()).first;
  }
  return found->second;
}

std::optional<SimulatedExtremes> SimulationCache::Find(const SimulationKey& key, const Job& job) {
  std::lock_guard lock(mutex_);
  auto& figure = Start(key, job);
  if (figure.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
  return figure.get();
}

SimulatedExtremes SimulationCache::Get(const SimulationKey& key, const Job& job) {
  std::shared_future<SimulatedExtremes> figure;
  {
    std::lock_guard lock(mutex_);
    figure = Start(key, job);
  }
  return figure.get();
}

bool SimulationCache::Busy() {
  std::lock_guard lock(mutex_);
  for (const auto& [key, figure] : figures_) {
    if (figure.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
  }
  return false;
}

}  // namespace kelvask
