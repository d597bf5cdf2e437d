/*
 * Puts line entries in draw order and looks them up with a cursor that moves forward, so ascending
 * requests share one pass over the list.
 */
#include "history/DrawLines.h"

#include <algorithm>

namespace kelvask {
namespace {

bool DrawBefore(const DrawLine& a, const DrawLine& b) { return a.Draw < b.Draw; }

}  // namespace

DrawLines SortedByDraw(DrawLines lines) {
  // An import gives them sorted and once each: then nothing moves.
  if (std::adjacent_find(lines.begin(), lines.end(), [](const DrawLine& a, const DrawLine& b) {
        return a.Draw >= b.Draw;
      }) == lines.end())
    return lines;
  // Stable, so that of two entries for one draw the earlier stays first and unique keeps it.
  std::stable_sort(lines.begin(), lines.end(), DrawBefore);
  lines.erase(std::unique(lines.begin(), lines.end(), [](const DrawLine& a, const DrawLine& b) { return a.Draw == b.Draw; }),
              lines.end());
  return lines;
}

std::optional<int> DrawLineFinder::LineOf(int draw) {
  // The entry just passed is at or beyond this draw, as when a draw is asked for twice.
  if (next_ > 0 && lines_[next_ - 1].Draw >= draw)
    next_ = static_cast<std::size_t>(
        std::lower_bound(lines_.begin(), lines_.end(), DrawLine{draw, 0}, DrawBefore) - lines_.begin());
  while (next_ < lines_.size() && lines_[next_].Draw < draw) ++next_;
  if (next_ < lines_.size() && lines_[next_].Draw == draw) return lines_[next_++].Line;
  return std::nullopt;
}

}  // namespace kelvask
