#pragma once
// The soak's reference history and its one step of undo. Edit > Undo takes the history back to
// its state before its newest change, and that is a change again, so a second undo brings it
// back. Every change of the history is one draw corrected, appended or (an undone append)
// taken away again, so the archive before the newest change is kept as one copy that follows
// a change behind, brought forward a draw at a time: the memory stays one archive at any
// length of run, and no change copies the whole archive.

#include <string>
#include <vector>

#include "history/DrawHistory.h"

namespace kelvask {

class ReferenceUndo {
 public:
  // The reference starts as `start`; nothing can be undone before its first change.
  explicit ReferenceUndo(DrawHistory start);

  [[nodiscard]] const DrawHistory& History() const { return history_; }

  // A commit to the reference, as the store takes it.
  CommitResult CommitDraw(int row, const DrawRecord& numbers);
  // Whether an undo would change the reference: it has changed, and not back to the same draws.
  [[nodiscard]] bool CanUndo() const;
  // Goes back to the draws before the newest change; false with the reason when the reference
  // cannot take them.
  bool Undo(std::string& problem);

  // The draws before the newest change (the start's before the first one).
  [[nodiscard]] const std::vector<DrawRecord>& Before() const { return before_; }

 private:
  // One change of an archive: draw `Draw` set to `Numbers`, `Numbers` appended (Draw is the
  // archive's size), or the last draw taken away.
  struct Edit {
    enum class Kind { Set, Append, Drop } What = Kind::Set;
    int Draw = 0;
    DrawRecord Numbers;
  };
  // Applies `edit` to `archive` and returns the edit that undoes it there.
  static Edit Apply(const Edit& edit, std::vector<DrawRecord>& archive);
  // `before_` one change on: the reference as it is now.
  void CatchUp();

  DrawHistory history_;
  std::vector<DrawRecord> before_;  // the reference before its newest change
  Edit newest_;                      // turns `before_` into the reference's draws
  bool changed_ = false;
};

}  // namespace kelvask
