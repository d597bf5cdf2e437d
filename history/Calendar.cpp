// FIXME: the draw schedule is not computed yet.
#include "history/Calendar.h"

#include "shell/NumText.h"

namespace kelvask {

const std::array<std::string_view, 7> DayNames = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
const std::array<std::string_view, 13> MonthNames = {"",     "January", "February",  "March",   "April",
                                                     "May",  "June",    "July",      "August",  "September",
                                                     "October", "November", "December"};

DrawDate DateOfDraw(int) { return DrawDate{1992, 4, 11, DayNames[6]}; }
std::string DayText(const DrawDate& date) { return NumText(date.Day, 2); }
std::string FormatDate(const DrawDate& date, std::string_view separator) {
  return std::string(date.Weekday) + std::string(separator) + std::string(MonthNames[static_cast<std::size_t>(date.Month)]) +
         " " + DayText(date) + ", " + NumText(date.Year, 0);
}
std::string DateText(int n) { return FormatDate(DateOfDraw(n), " "); }
std::string DrawCountText(int n) { return DateText(n); }
std::string MonthHeaderText(int year, int month) {
  return std::string(MonthNames[static_cast<std::size_t>(month)]) + "  " + NumText(year, 0);
}
int FirstWeekday(int, int) { return 1; }
int GridFebruaryDays(int) { return 28; }
int GridMonthDays(int, int) { return 30; }
std::optional<int> MonthGrid(int, int, int, int) { return std::nullopt; }
std::string GridCellText(int, int, int, int) { return "  "; }
std::string CentreText(std::string text, int) { return text; }

}  // namespace kelvask
