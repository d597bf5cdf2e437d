#include "history/ArchiveIndex.h"

#include <algorithm>

namespace kelvask {

void ArchiveIndex::Rebuild(const std::vector<DrawRecord>& archive) {
  prefix_.assign(1, PrefixCounts{});
  prefix_.reserve(archive.size() + 1);
  for (auto& list : appearances_) list.clear();
  for (const DrawRecord& draw : archive) Append(draw);
}

void ArchiveIndex::Append(const DrawRecord& draw) {
  const int d = Draws();
  PrefixCounts next = prefix_.back();
  for (auto n : draw.Numbers) {
    if (n == 0 || n > kHighestNumber) continue;
    ++next[n];
    appearances_[n].push_back(d);
  }
  prefix_.push_back(next);
}

void ArchiveIndex::Replace(int d, const DrawRecord& before, const DrawRecord& after) {
  for (auto n : before.Numbers) {
    if (n == 0 || n > kHighestNumber || after.Contains(n)) continue;
    auto& list = appearances_[n];
    list.erase(std::lower_bound(list.begin(), list.end(), d));
    for (std::size_t e = static_cast<std::size_t>(d) + 1; e < prefix_.size(); ++e) --prefix_[e][n];
  }
  for (auto n : after.Numbers) {
    if (n == 0 || n > kHighestNumber || before.Contains(n)) continue;
    auto& list = appearances_[n];
    list.insert(std::lower_bound(list.begin(), list.end(), d), d);
    for (std::size_t e = static_cast<std::size_t>(d) + 1; e < prefix_.size(); ++e) ++prefix_[e][n];
  }
}

}  // namespace kelvask
