#pragma once
// What the draw history keeps beside its archive so that counting up to a draw costs the
// same at any length of history: the counts of every number in each prefix of the archive,
// each number's appearances in order, and each number's histogram of closed skips over the
// whole archive. The history brings it up to date on every commit (an appended draw adds a
// prefix, at most five appearances and at most five skips; a correction changes the prefixes
// after it and the skips of the numbers it adds or takes away). No files, no windows.

#include <array>
#include <cstdint>
#include <vector>

#include "history/DrawRecord.h"

namespace kelvask {

inline constexpr int kHighestNumber = 35;

// Counts indexed by number, 1..35 (index 0 unused).
using PrefixCounts = std::array<std::uint16_t, kHighestNumber + 1>;

// Cells of a skip histogram: 0..98 hold skips of exactly that length (the draws a number
// stayed away before it came), the last cell every skip of 99 or more.
inline constexpr int kSkipHistogramCells = 100;
using SkipHistogram = std::array<int, kSkipHistogramCells>;

class ArchiveIndex {
 public:
  // Derives the tables from the whole archive.
  void Rebuild(const std::vector<DrawRecord>& archive);
  // The archive gained `draw` at its end.
  void Append(const DrawRecord& draw);
  // Draw d changed from `before` to `after`.
  void Replace(int d, const DrawRecord& before, const DrawRecord& after);
  // The archive lost its newest draw, `draw`.
  void RemoveLast(const DrawRecord& draw);
  // Brings the index of `from` to the archive `to`, draw by draw where they differ, when that
  // costs less than a rebuild (an undo or a reload changes a few draws at the end); false, the
  // index as it was, when it would not.
  [[nodiscard]] bool Follow(const std::vector<DrawRecord>& from, const std::vector<DrawRecord>& to);

  // The counts of every number over draws 0 .. end-1, 0 <= end <= draws held.
  [[nodiscard]] const PrefixCounts& CountsBefore(int end) const { return prefix_[static_cast<std::size_t>(end)]; }
  // The draw indexes holding `number`, ascending.
  [[nodiscard]] const std::vector<int>& Appearances(int number) const {
    return appearances_[static_cast<std::size_t>(number)];
  }
  // The closed skips of `number` over the whole archive: one for each appearance, measured
  // from the previous appearance (from draw 0 for the first). The open skip after the last
  // appearance is not in it.
  [[nodiscard]] const SkipHistogram& ClosedSkips(int number) const {
    return closedSkips_[static_cast<std::size_t>(number)];
  }
  [[nodiscard]] int Draws() const { return static_cast<int>(prefix_.size()) - 1; }

  friend bool operator==(const ArchiveIndex&, const ArchiveIndex&) = default;

 private:
  std::vector<PrefixCounts> prefix_ = std::vector<PrefixCounts>(1);  // prefix_[e]: draws 0..e-1
  std::array<std::vector<int>, kHighestNumber + 1> appearances_{};
  std::array<SkipHistogram, kHighestNumber + 1> closedSkips_{};
};

}  // namespace kelvask
