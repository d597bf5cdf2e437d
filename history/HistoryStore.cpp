#include "history/HistoryStore.h"

#include <algorithm>

namespace kelvask {
namespace {

// The touched draws the Edit menu's kept changes hold of each change: enough to name it.
constexpr int kNewestDrawsEach = 3;

}  // namespace

HistoryStore::HistoryStore(DrawHistory history) : history_(std::move(history)) {}

HistoryStore::HistoryStore(DrawHistory history, std::unique_ptr<DrawPersistence> persistence, std::string refusal)
    : history_(std::move(history)), persistence_(std::move(persistence)), refusal_(std::move(refusal)) {}

HistoryStore::HistoryStore(std::function<std::unique_ptr<HistoryStore>()> open) : open_(std::move(open)) {}

void HistoryStore::FinishOpening() const {
  if (!open_) return;
  std::unique_ptr<HistoryStore> opened = open_();
  open_ = nullptr;
  history_ = std::move(opened->history_);
  persistence_ = std::move(opened->persistence_);
  refusal_ = std::move(opened->refusal_);
}

CommitResult HistoryStore::CommitDraw(int row, const DrawRecord& numbers) {
  FinishOpening();
  if (auto why = history_.CommitProblem(row, numbers); !why.empty()) return {false, why};
  if (!refusal_.empty()) return {false, refusal_};
  if (persistence_) {
    ChangeNote note(row == kRecentRows ? ChangeKind::NewDraw : ChangeKind::Correction);
    note.Program = program_;
    auto saved = persistence_->Save(history_.RowDraw(row), numbers, note);
    if (!saved.Stored) {
      newest_.reset();  // the journal is read again, as it is after a save that failed half-way
      unchangedInAction_ = false;  // it may have been refused for another program's commit
      return saved;
    }
    KeepWrittenChange();
  }
  return history_.CommitDraw(row, numbers);
}

CommitResult HistoryStore::ReplaceArchive(std::vector<DrawRecord> archive, const ChangeNote& note) {
  FinishOpening();
  if (!refusal_.empty()) return {false, refusal_};
  // Checked before anything is written; the history is made only once the draws are stored,
  // from the one in memory, so that it carries the index over when the draws differ a little
  // (an undo, most imports).
  if (auto why = DrawHistory::ArchiveProblem(archive); !why.empty()) return {false, why};
  if (persistence_) {
    ChangeNote named = note;
    named.Program = program_;
    auto saved = persistence_->SaveArchive(history_.Archive(), archive, named);
    if (!saved.Stored) {
      newest_.reset();
      unchangedInAction_ = false;
      return saved;
    }
    KeepWrittenChange();
  }
  DrawHistory::FromCheckedArchive(std::move(archive), history_);
  return {true, {}};
}

CommitResult HistoryStore::Undo(int number) {
  FinishOpening();
  if (!refusal_.empty()) return {false, refusal_};
  if (!persistence_) return {false, "nothing to undo: this history keeps no journal"};
  // One read of the journal: the newest change whole, or every change from `number` on.
  std::vector<ChangeEntry> changes;
  if (number >= 0)
    if (auto why = persistence_->ReadChanges(number == 0 ? JournalRead{1, 1, -1} : JournalRead{number, 0, -1}, changes);
        !why.empty())
      return {false, "the journal cannot be read: " + why};
  if (changes.empty() && number != 0) {
    // No change from `number` on: the newest one is read to say which changes there are.
    if (auto why = persistence_->ReadChanges({1, 1, 0}, changes); !why.empty())
      return {false, "the journal cannot be read: " + why};
    if (!changes.empty())
      return {false, "there is no change " + std::to_string(number) + "; the journal holds changes 1 to " +
                         std::to_string(changes.front().Number)};
  }
  if (changes.empty()) return {false, "nothing to undo: the journal holds no change"};
  if (number == 0) number = changes.front().Number;
  if (changes.back().Number != number)
    return {false, "change " + std::to_string(number) + " is missing from the journal"};
  const auto plan = PlanUndo(history_.Archive(), changes);
  if (!plan.Problem.empty()) return {false, "cannot undo: " + plan.Problem};
  if (plan.Archive == history_.Archive())
    return {false, "nothing to undo: the draws already are as they were before change " + std::to_string(number)};
  ChangeNote note(ChangeKind::Undo);
  note.Undoes = number;
  auto result = ReplaceArchive(plan.Archive, note);
  if (!result.Stored) result.Reason = "cannot undo: " + result.Reason;
  return result;
}

// The kept changes were read since the store last took in the file, and the save just made
// found the file as the store last read it (it refuses otherwise): so the journal now holds
// them with the written entry before them.
void HistoryStore::KeepWrittenChange() {
  // Unpacking the touched draws of a large import takes a while: only when they are kept.
  auto written = persistence_->TakeWrittenChange(newest_ ? kNewestDrawsEach : 0);
  if (!newest_ || !written) {
    newest_.reset();
    return;
  }
  auto& kept = newest_->Changes;
  kept.insert(kept.begin(), std::move(*written));
  if (std::ssize(kept) > newest_->Asked) kept.pop_back();
}

std::optional<ChangeEntry> HistoryStore::NewestChange() {
  const auto newest = NewestChanges(1);
  if (newest.empty()) return std::nullopt;
  return newest.front();
}

std::span<const ChangeEntry> HistoryStore::NewestChanges(int count) {
  FinishOpening();
  if (!persistence_) return {};
  const auto first = [this](int wanted) {
    const std::span<const ChangeEntry> kept = newest_->Changes;
    return kept.first(static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(wanted, 0, std::ssize(kept))));
  };
  // The kept changes stand until this store writes, or another program commits to the file.
  if (newest_ && newest_->Asked >= count && !ChangedElsewhere()) return first(count);
  newest_.reset();
  std::vector<ChangeEntry> newest;
  if (!persistence_->ReadChanges({1, count, kNewestDrawsEach}, newest).empty()) return {};
  newest_ = KeptChanges{count, std::move(newest)};
  return first(count);
}

HistoryStore::ReloadResult HistoryStore::ReloadIfChanged() {
  FinishOpening();
  if (!persistence_ || !ChangedElsewhere()) return {};
  DrawHistory stored;
  if (auto why = persistence_->Reload(stored); !why.empty()) return {false, why};
  history_ = std::move(stored);
  newest_.reset();
  KnownUnchanged();  // memory now holds what is stored
  return {true, {}};
}

bool HistoryStore::ChangedElsewhere() {
  if (unchangedInAction_) return false;
  const bool changed = persistence_->ChangedElsewhere();
  if (!changed) KnownUnchanged();
  return changed;
}

}  // namespace kelvask
