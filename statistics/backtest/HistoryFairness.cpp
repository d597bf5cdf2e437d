/*
 * Copies each draw's five numbers into the form the fairness tests take, and hashes a history's
 * numbers into one key.
 */
#include "statistics/backtest/HistoryFairness.h"

namespace kelvask {

FairnessFigures FairnessOfDraws(const std::vector<DrawRecord>& archive, WaitForSimulation wait) {
  std::vector<DrawNumbers> draws;
  draws.reserve(archive.size());
  for (const DrawRecord& record : archive) {
    DrawNumbers five{};
    for (std::size_t i = 0; i < 5; ++i) five[i] = record.Numbers[i];
    draws.push_back(five);
  }
  return WholeHistoryFairness(draws, wait);
}

std::uint64_t DrawsKey(const std::vector<DrawRecord>& archive) {
  std::uint64_t key = 14695981039346656037ULL;
  for (const DrawRecord& record : archive)
    for (auto n : record.Numbers) key = (key ^ n) * 1099511628211ULL;
  // Mixes in the count of draws last; an empty archive therefore keeps the starting value.
  return key ^ archive.size();
}

}  // namespace kelvask
