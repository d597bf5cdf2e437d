#pragma once
// Which line of an imported file gave each draw, as the change journal keeps it beside the
// draw: one entry per draw, ascending by draw. An import reads its rows sorted by draw, so it
// fills the list in order, one flat allocation for the whole file.

#include <optional>
#include <vector>

namespace kelvask {

struct DrawLine {
  int Draw = 0;
  int Line = 0;  // 1-based line of the file
  friend bool operator==(const DrawLine&, const DrawLine&) = default;
};

using DrawLines = std::vector<DrawLine>;

// The list ascending by draw, the first entry kept where a draw comes twice.
[[nodiscard]] DrawLines SortedByDraw(DrawLines lines);

// Finds the lines of draws asked for in ascending order, each step in passing; a draw asked
// for out of order is searched for anew.
class DrawLineFinder {
 public:
  explicit DrawLineFinder(const DrawLines& lines) : lines_(lines) {}
  // The line that gave `draw`, or nothing when the list does not name it.
  [[nodiscard]] std::optional<int> LineOf(int draw);

 private:
  const DrawLines& lines_;
  std::size_t next_ = 0;  // the first entry that may still be asked for
};

}  // namespace kelvask
