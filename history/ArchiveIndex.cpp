#include "history/ArchiveIndex.h"

#include <algorithm>

namespace kelvask {
namespace {

void AddSkip(SkipHistogram& skips, int gap) { ++skips[static_cast<std::size_t>(std::min(gap, kSkipHistogramCells - 1))]; }

}  // namespace

void ArchiveIndex::Rebuild(const std::vector<DrawRecord>& archive) {
  prefix_.assign(1, PrefixCounts{});
  prefix_.reserve(archive.size() + 1);
  // Each number comes in about a seventh of the draws: room for that and a margin spares
  // the lists most of their growing.
  for (auto& list : appearances_) {
    list.clear();
    list.reserve(archive.size() / 6 + 16);
  }
  closedSkips_ = {};
  for (const DrawRecord& draw : archive) Append(draw);
}

void ArchiveIndex::Append(const DrawRecord& draw) {
  const int d = Draws();
  PrefixCounts next = prefix_.back();
  for (auto n : draw.Numbers) {
    if (n == 0 || n > kHighestNumber) continue;
    ++next[n];
    auto& list = appearances_[n];
    AddSkip(closedSkips_[n], list.empty() ? d : d - (list.back() + 1));
    list.push_back(d);
  }
  prefix_.push_back(next);
}

void ArchiveIndex::Replace(int d, const DrawRecord& before, const DrawRecord& after) {
  for (auto n : before.Numbers) {
    if (n == 0 || n > kHighestNumber || after.Contains(n)) continue;
    auto& list = appearances_[n];
    list.erase(std::lower_bound(list.begin(), list.end(), d));
    for (std::size_t e = static_cast<std::size_t>(d) + 1; e < prefix_.size(); ++e) --prefix_[e][n];
    RecountSkips(n);
  }
  for (auto n : after.Numbers) {
    if (n == 0 || n > kHighestNumber || before.Contains(n)) continue;
    auto& list = appearances_[n];
    list.insert(std::lower_bound(list.begin(), list.end(), d), d);
    for (std::size_t e = static_cast<std::size_t>(d) + 1; e < prefix_.size(); ++e) ++prefix_[e][n];
    RecountSkips(n);
  }
}

void ArchiveIndex::RecountSkips(int number) {
  SkipHistogram& skips = closedSkips_[static_cast<std::size_t>(number)];
  skips = {};
  int next = 0;  // the draw just after the previous appearance
  for (int d : appearances_[static_cast<std::size_t>(number)]) {
    AddSkip(skips, d - next);
    next = d + 1;
  }
}

}  // namespace kelvask
