#include "history/ArchiveIndex.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

namespace kelvask {
namespace {

// Room for the prefixes of the next draws after a rebuild (and the appearances of a few
// hundred), before a table grows: the first append would otherwise copy all of it.
constexpr std::size_t kRoomAfterRebuild = 64;

// The counts of one prefix as nine words of four 16-bit counts each, in the order the counts
// lie in memory. No count reaches 65,536 (the calendar has 14,281 draws), so adding whole
// words adds each count on its own.
using CountWords = std::array<std::uint64_t, 9>;
static_assert(sizeof(CountWords) == sizeof(PrefixCounts));

// The word that adds one to each count of a group of four whose bit is set in `bits`.
constexpr std::array<std::uint64_t, 16> kOnesOfBits = [] {
  std::array<std::uint64_t, 16> words{};
  for (unsigned bits = 0; bits < 16; ++bits) {
    const std::array<std::uint16_t, 4> ones = {static_cast<std::uint16_t>(bits & 1), static_cast<std::uint16_t>(bits >> 1 & 1),
                                               static_cast<std::uint16_t>(bits >> 2 & 1), static_cast<std::uint16_t>(bits >> 3 & 1)};
    words[bits] = std::bit_cast<std::uint64_t>(ones);
  }
  return words;
}();

// Counts the numbers of `draw` (only those 1..35, as Append does).
void AddDraw(CountWords& counts, const DrawRecord& draw) {
  std::uint64_t bits = 0, twice = 0;
  for (auto n : draw.Numbers) {
    if (n == 0 || n > kHighestNumber) continue;
    twice |= bits >> n & 1;
    bits |= std::uint64_t{1} << n;
  }
  if (twice != 0) {  // a number twice: no valid draw, counted one by one
    auto each = std::bit_cast<PrefixCounts>(counts);
    for (auto n : draw.Numbers)
      if (n != 0 && n <= kHighestNumber) ++each[n];
    counts = std::bit_cast<CountWords>(each);
    return;
  }
  for (std::size_t k = 0; k < counts.size(); ++k) counts[k] += kOnesOfBits[bits >> (4 * k) & 15];
}

// A draw naming a number twice is no valid draw, but must not count outside the histogram.
std::size_t SkipCell(int gap) { return static_cast<std::size_t>(std::clamp(gap, 0, kSkipHistogramCells - 1)); }
void AddSkip(SkipHistogram& skips, int gap) { ++skips[SkipCell(gap)]; }
void TakeSkip(SkipHistogram& skips, int gap) { --skips[SkipCell(gap)]; }

}  // namespace

void ArchiveIndex::Rebuild(const std::vector<DrawRecord>& archive) {
  // Two passes over the whole archive, each filling its tables in place: undo, restarts and
  // reloads derive the index anew, so this is paid once per draw of the history.
  prefix_.clear();
  prefix_.reserve(archive.size() + 1 + kRoomAfterRebuild);
  prefix_.emplace_back();
  CountWords counts{};
  for (const DrawRecord& draw : archive) {
    AddDraw(counts, draw);
    prefix_.push_back(std::bit_cast<PrefixCounts>(counts));
  }
  // The last prefix holds how often each number came: its list takes that many, with room
  // for the appearances of the commits after this.
  const PrefixCounts& all = prefix_.back();
  std::array<int*, kHighestNumber + 1> next{};  // where each number's next appearance goes
  for (std::size_t n = 0; n <= kHighestNumber; ++n) {
    auto& list = appearances_[n];
    list.clear();
    list.reserve(all[n] + kRoomAfterRebuild);
    list.resize(all[n]);
    next[n] = list.data();
  }
  closedSkips_ = {};
  for (std::size_t d = 0; d < archive.size(); ++d) {
    for (auto n : archive[d].Numbers) {
      if (n == 0 || n > kHighestNumber) continue;
      auto& list = appearances_[n];
      const int after = next[n] == list.data() ? 0 : next[n][-1] + 1;  // the draw after the previous appearance
      AddSkip(closedSkips_[n], static_cast<int>(d) - after);
      *next[n]++ = static_cast<int>(d);
    }
  }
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
  // Only the skips next to draw d change: the one that ends there and the one that ends at
  // the number's next appearance. The prefixes after d then change in one pass for all numbers.
  PrefixCounts gone{}, come{};
  for (auto n : before.Numbers) {
    if (n == 0 || n > kHighestNumber || after.Contains(n)) continue;
    auto& list = appearances_[n];
    const auto at = std::lower_bound(list.begin(), list.end(), d);
    if (at == list.end() || *at != d) continue;  // not where the archive has it
    SkipHistogram& skips = closedSkips_[n];
    const int from = at == list.begin() ? 0 : *(at - 1) + 1;  // the draw after the previous appearance
    TakeSkip(skips, d - from);
    if (at + 1 != list.end()) {
      TakeSkip(skips, *(at + 1) - (d + 1));
      AddSkip(skips, *(at + 1) - from);
    }
    list.erase(at);
    ++gone[n];
  }
  for (auto n : after.Numbers) {
    if (n == 0 || n > kHighestNumber || before.Contains(n)) continue;
    auto& list = appearances_[n];
    const auto at = std::lower_bound(list.begin(), list.end(), d);
    if (at != list.end() && *at == d) continue;  // there already
    SkipHistogram& skips = closedSkips_[n];
    const int from = at == list.begin() ? 0 : *(at - 1) + 1;
    if (at != list.end()) {
      TakeSkip(skips, *at - from);
      AddSkip(skips, *at - (d + 1));
    }
    AddSkip(skips, d - from);
    list.insert(at, d);
    ++come[n];
  }
  if (gone == PrefixCounts{} && come == PrefixCounts{}) return;
  for (std::size_t e = static_cast<std::size_t>(d) + 1; e < prefix_.size(); ++e) {
    PrefixCounts& counts = prefix_[e];
    for (std::size_t n = 0; n < counts.size(); ++n)
      counts[n] = static_cast<std::uint16_t>(counts[n] - gone[n] + come[n]);
  }
}

void ArchiveIndex::RemoveLast(const DrawRecord& draw) {
  const int d = Draws() - 1;
  if (d < 0) return;
  for (auto n : draw.Numbers) {
    if (n == 0 || n > kHighestNumber) continue;
    auto& list = appearances_[n];
    if (list.empty() || list.back() != d) continue;  // not where the archive has it
    list.pop_back();
    TakeSkip(closedSkips_[n], d - (list.empty() ? 0 : list.back() + 1));
  }
  prefix_.pop_back();
}

bool ArchiveIndex::Follow(const std::vector<DrawRecord>& from, const std::vector<DrawRecord>& to) {
  if (Draws() != static_cast<int>(from.size())) return false;
  const std::size_t common = std::min(from.size(), to.size());
  // A correction walks the prefixes after its draw: followed while all of them together walk
  // no more than a quarter of the archive, a fraction of what a rebuild writes.
  const std::size_t budget = to.size() / 4 + 64;
  std::vector<std::size_t> changed;
  std::size_t walked = 0;
  static_assert(std::has_unique_object_representations_v<DrawRecord>);  // equal draws, equal bytes
  constexpr std::size_t kBlock = 256;  // draws compared as one block of bytes
  for (std::size_t block = 0; block < common; block += kBlock) {
    const std::size_t end = std::min(common, block + kBlock);
    if (std::memcmp(from.data() + block, to.data() + block, (end - block) * sizeof(DrawRecord)) == 0) continue;
    for (std::size_t d = block; d < end; ++d) {
      if (from[d] == to[d]) continue;
      walked += common - d;
      if (walked > budget) return false;
      changed.push_back(d);
    }
  }
  if (from.size() - common + (to.size() - common) > budget) return false;
  while (Draws() > static_cast<int>(to.size())) RemoveLast(from[static_cast<std::size_t>(Draws()) - 1]);
  for (std::size_t d : changed) Replace(static_cast<int>(d), from[d], to[d]);
  for (std::size_t d = common; d < to.size(); ++d) Append(to[d]);
  return true;
}

}  // namespace kelvask
