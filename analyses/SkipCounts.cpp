#include "analyses/SkipCounts.h"

#include <algorithm>

namespace kelvask {

int SkipWindowLength(int drawsToTest) {
  constexpr std::array<int, 7> lengths = {208, 208, 104, 52, 26, 13, kSinceFirstDraw};
  return lengths[static_cast<std::size_t>(std::clamp(drawsToTest, 1, 6))];
}

SkipCountTable CountSkips(const std::vector<DrawRecord>& archive, int lastIndex, int n, int tested) {
  SkipCountTable counts{};
  auto add = [&counts](int gap) { ++counts[static_cast<std::size_t>(std::min(gap, kLongSkipCell))]; };
  // The whole history: the first index in the window is 0, so draw 0's appearance counts too.
  if (n == kSinceFirstDraw) n = lastIndex + 1;
  const int firstCounted = lastIndex - n + 1;
  int next = 0;  // the index just after the previous appearance
  for (int i = 0; i <= lastIndex; ++i) {
    // A draw holds each number at most once.
    if (!archive[static_cast<std::size_t>(i)].Contains(tested)) continue;
    const int gap = i - next;
    next = i + 1;
    if (i >= firstCounted) add(gap);
  }
  if (next <= lastIndex) add(lastIndex + 1 - next);  // the open skip, whatever the window
  return counts;
}

SkipCountTable CountSkips(const DrawHistory& history, int lastIndex, int n, int tested) {
  SkipCountTable counts{};
  auto add = [&counts](int gap) { ++counts[static_cast<std::size_t>(std::min(gap, kLongSkipCell))]; };
  if (tested < 1 || tested > kHighestNumber || lastIndex < 0) return counts;
  const std::vector<int>& at = history.Index().Appearances(tested);
  if (n == kSinceFirstDraw && lastIndex == history.Index().Draws() - 1) {
    counts = history.Index().ClosedSkips(tested);
    const int next = at.empty() ? 0 : at.back() + 1;
    if (next <= lastIndex) add(lastIndex + 1 - next);  // the open skip
    return counts;
  }
  if (n == kSinceFirstDraw) n = lastIndex + 1;
  const int firstCounted = lastIndex - n + 1;
  // The first appearance in the window, and the one before it that its skip is measured from.
  auto it = std::lower_bound(at.begin(), at.end(), firstCounted);
  int next = it == at.begin() ? 0 : *std::prev(it) + 1;
  for (; it != at.end() && *it <= lastIndex; ++it) {
    add(*it - next);
    next = *it + 1;
  }
  if (next <= lastIndex) add(lastIndex + 1 - next);  // the open skip, whatever the window
  return counts;
}

}  // namespace kelvask
