#pragma once
// The draw calendar: the date of every draw index from the game's fixed draw schedule
// (Saturdays; then Wednesdays and Saturdays; then Mondays, Wednesdays and Saturdays), the
// texts the windows show for a date, and the month layout of the calendar view.
// Pure computation, defined for draw indexes 0..14280.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kelvask {

extern const std::array<std::string_view, 7> DayNames;     // 0 = "Sunday" .. 6 = "Saturday"
extern const std::array<std::string_view, 13> MonthNames;  // 1 = "January" .. 12 = "December"

struct DrawDate {
  int Year = 0;
  int Month = 0;  // 1..12
  int Day = 0;    // 1..31
  std::string_view Weekday;  // one of DayNames
};

// The date of draw n, 0 <= n <= 14280 (indexes outside give the date of the nearer end).
[[nodiscard]] DrawDate DateOfDraw(int n);

// NumText(day, 2): the day right-aligned in two characters.
[[nodiscard]] std::string DayText(const DrawDate& date);
// Weekday, separator, month, blank, DayText, ", ", year ("Saturday April 11, 1992").
[[nodiscard]] std::string FormatDate(const DrawDate& date, std::string_view separator);
[[nodiscard]] std::string DateText(int n);
// DateText filled to 29 characters, then " (" count " Draw)" or " Draws)".
[[nodiscard]] std::string DrawCountText(int n);
// Month name, two blanks, year ("April  1992").
[[nodiscard]] std::string MonthHeaderText(int year, int month);

// Weekday 1..7 (1 = Sunday) of the first day of the month.
[[nodiscard]] int FirstWeekday(int year, int month);
// 28 or 29 by the calendar view's leap rule.
[[nodiscard]] int GridFebruaryDays(int year);
// Days of the month, February by the grid rule.
[[nodiscard]] int GridMonthDays(int year, int month);
// The day in row 1..6, column 1..7 (1 = Sunday) of a month grid, or nothing for an empty cell.
[[nodiscard]] std::optional<int> MonthGrid(int firstWeekday, int days, int row, int column);
// The two-character text of a grid cell: DayText of its day, or two blanks.
[[nodiscard]] std::string GridCellText(int firstWeekday, int days, int row, int column);

}  // namespace kelvask
