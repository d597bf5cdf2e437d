#pragma once
// Histories for the archive tests and benchmarks: long generated histories (valid draws from a
// fixed-seed generator) to reach the later eras of the schedule and the calendar's last draw.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "history/DrawHistory.h"

namespace kelvask {

// Five distinct numbers 1..35 for each draw, from a fixed linear congruential sequence.
inline std::vector<DrawRecord> GeneratedDraws(int draws, std::uint32_t seed = 2807) {
  std::vector<DrawRecord> archive;
  archive.reserve(static_cast<std::size_t>(draws));
  std::uint32_t x = seed;
  for (int d = 0; d < draws; ++d) {
    std::array<int, 35> pool{};
    for (int i = 0; i < 35; ++i) pool[static_cast<std::size_t>(i)] = i + 1;
    std::array<int, 5> five{};
    for (int i = 0; i < 5; ++i) {
      x = x * 1664525u + 1013904223u;
      const auto pick = static_cast<std::size_t>(i) + (x >> 8) % static_cast<std::uint32_t>(35 - i);
      std::swap(pool[static_cast<std::size_t>(i)], pool[pick]);
      five[static_cast<std::size_t>(i)] = pool[static_cast<std::size_t>(i)];
    }
    std::sort(five.begin(), five.end());
    DrawRecord record;
    for (std::size_t i = 0; i < 5; ++i) record.Numbers[i] = static_cast<std::uint8_t>(five[i]);
    archive.push_back(record);
  }
  return archive;
}

inline DrawHistory HistoryOf(std::vector<DrawRecord> archive) {
  DrawHistory history;
  std::string problem;
  if (!DrawHistory::FromArchive(std::move(archive), history, problem)) std::abort();
  return history;
}

inline DrawHistory GeneratedHistory(int draws) { return HistoryOf(GeneratedDraws(draws)); }

}  // namespace kelvask
