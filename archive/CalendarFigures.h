#pragma once
// The figures of the date windows' calendar month: the centred date line and month heading,
// the 42 cells of the six-week grid with the selected day marked, and the texts of the five
// number boxes. Pure functions of a draw index and a draw; the date windows draw them.

#include <array>
#include <string>

#include "history/DrawRecord.h"

namespace kelvask {

struct CalendarCell {
  std::string Text;       // " 17 " for a day, five blanks for an empty cell
  bool Selected = false;  // the draw's day: framed in Red, every other cell's frame erased
  friend bool operator==(const CalendarCell&, const CalendarCell&) = default;
};

struct CalendarMonthFigures {
  std::string DateLine;  // DateText of the draw centred to 50 characters (50 or 51 long)
  std::string Heading;   // MonthHeaderText centred to 30 characters
  std::array<CalendarCell, 42> Cells;  // row 1..6, column 1..7 (Sunday first), row by row
  std::array<std::string, 5> Numbers;  // " 5 ", "11 " style texts of the number boxes, 4 characters
};

// The month of draw `draw` (0..14280) with the numbers shown beside it.
[[nodiscard]] CalendarMonthFigures CalendarMonth(int draw, const DrawRecord& numbers);

// Cell index (0..41) of the row 1..6 and column 1..7.
[[nodiscard]] constexpr int CalendarCellIndex(int row, int column) { return (row - 1) * 7 + (column - 1); }

// Geometry of a week-row cell: its frame and the top-left corner of its text.
struct CalendarCellGeometry {
  int Left, Top, Right, Bottom;
  int TextX, TextY;
};
[[nodiscard]] constexpr CalendarCellGeometry CalendarCellAt(int row, int column) {
  return {40 * column - 15, 36 * row + 55, 40 * column + 14, 36 * row + 80, 40 * column - 12, 36 * row + 60};
}

}  // namespace kelvask
