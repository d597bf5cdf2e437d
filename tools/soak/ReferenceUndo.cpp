#include "tools/soak/ReferenceUndo.h"

#include <utility>

#include "tools/soak/ArchiveCompare.h"

namespace kelvask {

ReferenceUndo::ReferenceUndo(DrawHistory start) : history_(std::move(start)), before_(history_.Archive()) {}

ReferenceUndo::Edit ReferenceUndo::Apply(const Edit& edit, std::vector<DrawRecord>& archive) {
  switch (edit.What) {
    case Edit::Kind::Set: {
      auto& draw = archive[static_cast<std::size_t>(edit.Draw)];
      const Edit back{Edit::Kind::Set, edit.Draw, draw};
      draw = edit.Numbers;
      return back;
    }
    case Edit::Kind::Append: archive.push_back(edit.Numbers); return {Edit::Kind::Drop, edit.Draw, {}};
    case Edit::Kind::Drop: {
      const Edit back{Edit::Kind::Append, static_cast<int>(archive.size()) - 1, archive.back()};
      archive.pop_back();
      return back;
    }
  }
  return {};
}

void ReferenceUndo::CatchUp() {
  if (changed_) (void)Apply(newest_, before_);
}

CommitResult ReferenceUndo::CommitDraw(int row, const DrawRecord& numbers) {
  const int draw = history_.RowDraw(row);
  const int total = history_.TotalDraws();
  CommitResult result = history_.CommitDraw(row, numbers);
  if (!result.Stored) return result;
  CatchUp();
  newest_ = {draw == total ? Edit::Kind::Append : Edit::Kind::Set, draw, numbers};
  changed_ = true;
  return result;
}

bool ReferenceUndo::CanUndo() const { return changed_ && !SameDraws(before_, history_.Archive()); }

bool ReferenceUndo::Undo(std::string& problem) {
  // `before_` moves on to today's draws, the ones a second undo comes back to, and the edit
  // that undoes the newest change becomes the newest.
  newest_ = Apply(newest_, before_);
  // A correction or an append the reference takes as a commit, as it took the changes; a draw
  // taken away only a history built afresh from its draws can lose.
  if (newest_.What != Edit::Kind::Drop &&
      history_.CommitDraw(newest_.Draw - history_.TotalDraws() + kRecentRows, newest_.Numbers).Stored)
    return true;
  std::vector<DrawRecord> previous = before_;
  (void)Apply(newest_, previous);
  return DrawHistory::FromArchive(std::move(previous), history_, problem);
}

}  // namespace kelvask
