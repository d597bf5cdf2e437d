#pragma once
// The draw history as the program uses it: the in-memory store plus, when the history is
// kept on disk, the persistence that every commit is written to before memory changes.
// A commit that cannot be written leaves memory exactly as it was and says why.

#include <memory>
#include <string>
#include <vector>

#include "history/DrawHistory.h"

namespace kelvask {

// Where committed draws are kept between runs.
class DrawPersistence {
 public:
  virtual ~DrawPersistence() = default;
  // Writes draw index `draw` (an append when draw equals the current count); durable on return.
  [[nodiscard]] virtual CommitResult Save(int draw, const DrawRecord& numbers) = 0;
  // Replaces the stored archive `from` by `to` in one step (import, reset); durable on return.
  // A persistence that keeps single draws only refuses.
  [[nodiscard]] virtual CommitResult SaveArchive(const std::vector<DrawRecord>& from,
                                                 const std::vector<DrawRecord>& to) {
    (void)from;
    (void)to;
    return {false, "this history cannot be replaced as a whole"};
  }
  // A one-line description of where the history lives, for messages.
  [[nodiscard]] virtual std::string Describe() const = 0;
};

class HistoryStore {
 public:
  // Memory only: commits change the history for this run.
  explicit HistoryStore(DrawHistory history);
  // Backed by persistence; `refusal`, when not empty, refuses every commit with that reason
  // (for example a damaged database that the program will not touch).
  HistoryStore(DrawHistory history, std::unique_ptr<DrawPersistence> persistence, std::string refusal = {});

  [[nodiscard]] const DrawHistory& History() const { return history_; }
  // Checks, writes through the persistence, then changes memory.
  CommitResult CommitDraw(int row, const DrawRecord& numbers);
  // Replaces the whole archive (it must make a valid history), written first like a commit.
  CommitResult ReplaceArchive(std::vector<DrawRecord> archive);

  [[nodiscard]] const std::string& Refusal() const { return refusal_; }
  [[nodiscard]] DrawPersistence* Persistence() const { return persistence_.get(); }

 private:
  DrawHistory history_;
  std::unique_ptr<DrawPersistence> persistence_;
  std::string refusal_;
};

}  // namespace kelvask
