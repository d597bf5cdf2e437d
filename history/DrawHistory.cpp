#include "history/DrawHistory.h"

#include <atomic>
#include <cstring>
#include <type_traits>

#include "resources/BuiltinDraws.h"

namespace kelvask {
namespace {

// Versions come from one counter for the whole program, so that a history loaded or replaced
// anew never repeats the version of one it replaces.
std::uint64_t NextVersion() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

DrawHistory DrawHistory::Builtin() {
  std::vector<DrawRecord> archive;
  archive.reserve(kBuiltinDraws.size());
  for (const auto& draw : kBuiltinDraws) archive.push_back(DrawRecord{draw.Numbers});
  DrawHistory history;
  std::string problem;
  const bool built = FromArchive(std::move(archive), history, problem);
  (void)built;  // the built-in data is checked by the tests
  return history;
}

std::string DrawHistory::ArchiveProblem(const std::vector<DrawRecord>& archive) {
  if (archive.size() < static_cast<std::size_t>(kRingSize))
    return "the history holds " + std::to_string(archive.size()) + " draws; at least 208 are needed";
  if (archive.size() > static_cast<std::size_t>(kLastDefinedDraw) + 1)
    return "the history holds " + std::to_string(archive.size()) + " draws; the draw calendar ends with draw " +
           std::to_string(kLastDefinedDraw) + " (the " + std::to_string(kLastDefinedDraw + 1) + "th draw)";
  for (std::size_t d = 0; d < archive.size(); ++d)
    if (!archive[d].IsValid()) return "draw " + std::to_string(d) + ": " + DrawRecordProblem(archive[d]);
  return {};
}

bool DrawHistory::FromArchive(std::vector<DrawRecord> archive, DrawHistory& out, std::string& problem) {
  if (auto why = ArchiveProblem(archive); !why.empty()) {
    problem = std::move(why);
    return false;
  }
  FromCheckedArchive(std::move(archive), out);
  return true;
}

void DrawHistory::FromCheckedArchive(std::vector<DrawRecord> archive, DrawHistory& out) {
  DrawHistory history;
  const int total = static_cast<int>(archive.size());
  history.archive_ = std::move(archive);
  // The newest draw d = total - 1 sits in slot (d mod 208) + 1.
  history.ringPos_ = (total - 1) % kRingSize + 1;
  history.ringWraps_ = (total - history.ringPos_) / kRingSize;
  for (int d = total - kRingSize; d < total; ++d)
    history.ring_[static_cast<std::size_t>(d % kRingSize + 1)] = history.archive_[static_cast<std::size_t>(d)];
  history.BuildRecent();
  // A history made again from nearly the draws it held (an undo, a reload) brings its index
  // along instead of deriving it anew. Nothing can be refused past this point.
  const bool followed = !out.archive_.empty() && out.index_.Follow(out.archive_, history.archive_);
  if (followed) history.index_ = std::move(out.index_);
  else history.index_.Rebuild(history.archive_);
  history.version_ = NextVersion();
  out = std::move(history);
}

void DrawHistory::BuildRecent() {
  totalDraws_ = ringWraps_ * kRingSize + ringPos_;
  int s = ringPos_;
  for (int r = 1; r <= kRingSize; ++r) {
    ++s;
    if (s > kRingSize) s = 1;
    recent_[static_cast<std::size_t>(r)] = ring_[static_cast<std::size_t>(s)];
  }
  recent_[kRecentRows] = DrawRecord{};
}

std::string DrawHistory::CommitProblem(int row, const DrawRecord& numbers) const {
  if (row < 1 || row > kRecentRows) return "row " + std::to_string(row) + " is outside 1..209";
  // A store that was never filled (fewer than 208 draws) has no draw behind its rows.
  if (totalDraws_ < kRingSize || static_cast<int>(archive_.size()) != totalDraws_)
    return "the history holds no complete ring of 208 draws";
  if (auto why = DrawRecordProblem(numbers); !why.empty()) return why;
  if (row == kRecentRows && totalDraws_ > kLastDefinedDraw)
    return "a new draw (index " + std::to_string(totalDraws_) + ") would fall after the last draw of the calendar (index " +
           std::to_string(kLastDefinedDraw) + ", Saturday June 16, 2085)";
  return {};
}

CommitResult DrawHistory::CommitDraw(int row, const DrawRecord& numbers) {
  if (auto why = CommitProblem(row, numbers); !why.empty()) return {false, why};
  const int d = RowDraw(row);
  version_ = NextVersion();
  if (row == kRecentRows) {
    archive_.push_back(numbers);
    index_.Append(numbers);
    ++ringPos_;
    if (ringPos_ > kRingSize) {
      ringPos_ = 1;
      ++ringWraps_;
    }
    ring_[static_cast<std::size_t>(ringPos_)] = numbers;
    BuildRecent();
  } else {
    index_.Replace(d, archive_[static_cast<std::size_t>(d)], numbers);
    archive_[static_cast<std::size_t>(d)] = numbers;
    ring_[static_cast<std::size_t>(d % kRingSize + 1)] = numbers;
    recent_[static_cast<std::size_t>(row)] = numbers;
  }
  return {true, {}};
}

std::string DrawHistory::InvariantProblem() const {
  if (auto why = RingInvariantProblem(); !why.empty()) return why;
  for (std::size_t d = 0; d < archive_.size(); ++d)
    if (!archive_[d].IsValid()) return "draw " + std::to_string(d) + " is not a valid record";
  return {};
}

std::string DrawHistory::RingInvariantProblem() const {
  if (ringPos_ < 1 || ringPos_ > kRingSize) return "RingPos outside 1..208";
  if (totalDraws_ != ringWraps_ * kRingSize + ringPos_) return "TotalDraws differs from RingWraps x 208 + RingPos";
  if (static_cast<int>(archive_.size()) != totalDraws_) return "Archive size differs from TotalDraws";
  if (totalDraws_ < kRingSize) return "fewer than 208 draws";
  if (RingAndRecentMatchArchive()) return {};
  // Some slot or row differs: the loops below name the first one.
  for (int d = totalDraws_ - kRingSize; d < totalDraws_; ++d)
    if (d >= 0 && ring_[static_cast<std::size_t>(d % kRingSize + 1)] != archive_[static_cast<std::size_t>(d)])
      return "ring slot of draw " + std::to_string(d) + " differs from the archive";
  for (int r = 1; r <= kRingSize; ++r)
    if (recent_[static_cast<std::size_t>(r)] != archive_[static_cast<std::size_t>(RowDraw(r))])
      return "Recent row " + std::to_string(r) + " differs from the archive";
  if (!recent_[kRecentRows].IsEmpty()) return "Recent row 209 is not empty";
  return {};
}

// The ring and the recent rows against the newest 208 draws as whole blocks of bytes: the
// soak asks after every step, and a record is its five numbers and nothing else.
bool DrawHistory::RingAndRecentMatchArchive() const {
  static_assert(sizeof(DrawRecord) == 5 && std::has_unique_object_representations_v<DrawRecord>);
  const auto bytes = [](std::size_t records) { return records * sizeof(DrawRecord); };
  const DrawRecord* newest = archive_.data() + (totalDraws_ - kRingSize);  // draws d0 .. d0 + 207
  // Draw d sits in slot d % 208 + 1: from slot s0 to 208, then from slot 1.
  const auto s0 = static_cast<std::size_t>((totalDraws_ - kRingSize) % kRingSize + 1);
  const std::size_t tail = kRingSize + 1 - s0;
  return std::memcmp(recent_.data() + 1, newest, bytes(kRingSize)) == 0 &&
         std::memcmp(ring_.data() + s0, newest, bytes(tail)) == 0 &&
         std::memcmp(ring_.data() + 1, newest + tail, bytes(kRingSize - tail)) == 0;
}

std::string DrawHistory::IndexProblem() const {
  ArchiveIndex derived;
  derived.Rebuild(archive_);
  if (!(derived == index_)) return "the prefix counts, appearances or skips differ from the archive";
  return {};
}

}  // namespace kelvask
