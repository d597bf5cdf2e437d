#include "history/HistoryStore.h"

namespace kelvask {

HistoryStore::HistoryStore(DrawHistory history) : history_(std::move(history)) {}

HistoryStore::HistoryStore(DrawHistory history, std::unique_ptr<DrawPersistence> persistence, std::string refusal)
    : history_(std::move(history)), persistence_(std::move(persistence)), refusal_(std::move(refusal)) {}

CommitResult HistoryStore::CommitDraw(int row, const DrawRecord& numbers) {
  if (auto why = history_.CommitProblem(row, numbers); !why.empty()) return {false, why};
  if (!refusal_.empty()) return {false, refusal_};
  if (persistence_) {
    auto saved = persistence_->Save(history_.RowDraw(row), numbers);
    if (!saved.Stored) return saved;
  }
  return history_.CommitDraw(row, numbers);
}

CommitResult HistoryStore::ReplaceArchive(std::vector<DrawRecord> archive) {
  if (!refusal_.empty()) return {false, refusal_};
  DrawHistory replaced;
  std::string problem;
  if (!DrawHistory::FromArchive(std::move(archive), replaced, problem)) return {false, problem};
  if (persistence_) {
    auto saved = persistence_->SaveArchive(history_.Archive(), replaced.Archive());
    if (!saved.Stored) return saved;
  }
  history_ = std::move(replaced);
  return {true, {}};
}

}  // namespace kelvask
