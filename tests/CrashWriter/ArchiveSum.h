#pragma once
// A fingerprint of a whole archive (FNV-1a over its numbers), so that the crash-safety test
// and its writer can name a state of the history in one word.

#include <cstdint>
#include <vector>

#include "history/DrawRecord.h"

namespace kelvask {

inline std::uint64_t ArchiveSum(const std::vector<DrawRecord>& archive) {
  std::uint64_t sum = 14695981039346656037ull;
  for (const auto& draw : archive)
    for (auto n : draw.Numbers) sum = (sum ^ n) * 1099511628211ull;
  return sum ^ archive.size();
}

}  // namespace kelvask
