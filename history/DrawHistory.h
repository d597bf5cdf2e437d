#pragma once
// The draw history store: every draw since the first one (`Archive`), the ring of the last
// 208 draws, and the working tables derived from them (`TotalDraws`, `Recent`).
// `CommitDraw` is the only operation that changes it; it refuses bad input and then leaves
// the store exactly as it was. This unit knows nothing of files or windows.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "history/ArchiveIndex.h"
#include "history/DrawRecord.h"

namespace kelvask {

inline constexpr int kRingSize = 208;
inline constexpr int kRecentRows = 209;    // rows 1..208 the last draws, 209 the next draw (empty)
inline constexpr int kLastDefinedDraw = 14280;  // the draw calendar ends here

// First `Recent` row of each window of recent draws, indexed 1..6 (index 0 unused).
inline constexpr std::array<int, 7> WindowStart = {0, 1, 105, 157, 183, 196, 209};
// Length of windows 1..5 (index 0 unused).
inline constexpr std::array<int, 6> WindowLength = {0, 208, 104, 52, 26, 13};

struct CommitResult {
  bool Stored = false;
  std::string Reason;  // why the draw was refused; empty when stored
};

class DrawHistory {
 public:
  // A history holding the built-in draws.
  [[nodiscard]] static DrawHistory Builtin();
  // A history holding the given draws (at least 208 of them, each valid); fails with a reason,
  // `out` as it was. When `out` held nearly the same draws, its index is carried over.
  [[nodiscard]] static bool FromArchive(std::vector<DrawRecord> archive, DrawHistory& out,
                                        std::string& problem);
  // Why FromArchive would refuse `archive`, in its words, or "" when it would take it.
  [[nodiscard]] static std::string ArchiveProblem(const std::vector<DrawRecord>& archive);
  // FromArchive for draws ArchiveProblem already took: they are not checked again.
  static void FromCheckedArchive(std::vector<DrawRecord> archive, DrawHistory& out);

  // Derives `TotalDraws` and `Recent` from `Ring`, `RingPos` and `RingWraps`.
  void BuildRecent();

  // Checks a commit without changing anything: the reason it would be refused, or "".
  [[nodiscard]] std::string CommitProblem(int row, const DrawRecord& numbers) const;
  // Appends (row 209) or corrects (rows 1..208) a draw; refuses bad input unchanged.
  CommitResult CommitDraw(int row, const DrawRecord& numbers);

  [[nodiscard]] int TotalDraws() const { return totalDraws_; }
  // Draw index d, 0 <= d < TotalDraws().
  [[nodiscard]] const DrawRecord& Archive(int d) const { return archive_[static_cast<std::size_t>(d)]; }
  [[nodiscard]] const std::vector<DrawRecord>& Archive() const { return archive_; }
  // Row r, 1 <= r <= 209.
  [[nodiscard]] const DrawRecord& Recent(int r) const { return recent_[static_cast<std::size_t>(r)]; }
  // Slot s, 1 <= s <= 208.
  [[nodiscard]] const DrawRecord& Ring(int s) const { return ring_[static_cast<std::size_t>(s)]; }
  [[nodiscard]] int RingPos() const { return ringPos_; }
  [[nodiscard]] int RingWraps() const { return ringWraps_; }
  // The draw index that `Recent` row r stands for.
  [[nodiscard]] int RowDraw(int row) const { return totalDraws_ - 209 + row; }

  // The prefix counts, appearances and skips of the archive, kept up to date by every commit.
  [[nodiscard]] const ArchiveIndex& Index() const { return index_; }
  // Changes with every stored commit: what a view caches between paints is keyed to it.
  [[nodiscard]] std::uint64_t Version() const { return version_; }

  // The four store invariants; the first broken one, or "".
  [[nodiscard]] std::string InvariantProblem() const;
  // The same without checking every stored draw again (commits check what they store), so
  // it costs the same at any length of history: the ring, `Recent` and the counts.
  [[nodiscard]] std::string RingInvariantProblem() const;
  // Whether the index matches the archive it was derived from; the difference, or "".
  // Reads the whole archive: for tests and the full check, not for every paint.
  [[nodiscard]] std::string IndexProblem() const;

 private:
  std::vector<DrawRecord> archive_;
  [[nodiscard]] bool RingAndRecentMatchArchive() const;
  std::array<DrawRecord, kRingSize + 1> ring_{};     // slot 0 unused
  std::array<DrawRecord, kRecentRows + 1> recent_{};  // row 0 unused
  int ringPos_ = 1;
  int ringWraps_ = 0;
  int totalDraws_ = 0;
  ArchiveIndex index_;
  std::uint64_t version_ = 0;
};

}  // namespace kelvask
