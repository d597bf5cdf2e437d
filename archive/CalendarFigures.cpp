/*
 * Builds the texts of one calendar month from a draw's date and numbers. The grid is filled row by
 * row, and the cell whose text equals the draw's day is marked as selected.
 */
#include "archive/CalendarFigures.h"

#include "history/Calendar.h"
#include "history/TextPadding.h"

namespace kelvask {
CalendarMonthFigures CalendarMonth(int draw, const DrawRecord& numbers) {
  const DrawDate date = DateOfDraw(draw);
  CalendarMonthFigures month;
  month.DateLine = CentreText(DateText(draw), 50);
  month.Heading = CentreText(MonthHeaderText(date.Year, date.Month), 30);

  const int first = FirstWeekday(date.Year, date.Month);
  const int days = GridMonthDays(date.Year, date.Month);
  const std::string day = DayText(date);
  for (int row = 1; row <= 6; ++row) {
    for (int column = 1; column <= 7; ++column) {
      // The selected day is found by its two-character text; empty cells never match.
      const std::string text = GridCellText(first, days, row, column);
      // Row 2, column 3 goes to cell (2 - 1) * 7 + 2 = 9.
      CalendarCell& cell = month.Cells[static_cast<std::size_t>(CalendarCellIndex(row, column))];
      cell.Selected = text == day;
      // An empty cell gets blanks rather than no text, so that it still has something to draw
      // where a day may have stood.
      cell.Text = text == "  " ? std::string(5, ' ') : Boxed(text);
    }
  }
  for (std::size_t i = 0; i < 5; ++i) month.Numbers[i] = Boxed(NumText(numbers.Numbers[i], 2));
  return month;
}

}  // namespace kelvask
