/*
 * Formats journal entries as table rows, keeping the order they are given in and cutting text to
 * its column.
 */
#include "archive/ChangeHistoryRows.h"

#include "shell/Font.h"

namespace kelvask {

// Text that fits comes back unchanged. If not even the dots fit, the loop stops at empty text and
// "..." is returned.
std::string FittedText(std::string text, int width) {
  if (TextWidth(text) <= width) return text;
  while (!text.empty() && TextWidth(text + "...") > width) text.pop_back();
  return text + "...";
}

std::vector<ChangeHistoryRow> ChangeHistoryRows(const std::vector<ChangeEntry>& newestFirst) {
  using C = ChangeHistoryColumns;
  std::vector<ChangeHistoryRow> rows;
  for (const auto& change : newestFirst) {
    std::string what = ChangeTitle(change, true);
    if (change.Kind == ChangeKind::Import || change.Kind == ChangeKind::Reset || change.Kind == ChangeKind::Undo)
      what += " (" + TouchedDrawsText(change.DrawsTouched) + ")";
    std::string time = change.Time.substr(0, 16);  // to the minute
    // Index 10 is the place between date and time; a shorter text has none and is left alone.
    if (time.size() > 10) time[10] = ' ';
    // The 8 leaves a gap before the next column: the time gets 186 - 58 - 8 = 120 pixels. The last
    // column needs none.
    rows.push_back({std::to_string(change.Number), FittedText(time, C::Program - C::Time - 8),
                    FittedText(change.Program, C::What - C::Program - 8), FittedText(what, C::Right - C::What)});
  }
  return rows;
}

}  // namespace kelvask
