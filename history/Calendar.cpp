#include "history/Calendar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "history/DrawHistory.h"
#include "history/TextPadding.h"

namespace kelvask {

const std::array<std::string_view, 7> DayNames = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
const std::array<std::string_view, 13> MonthNames = {"",     "January", "February",  "March",   "April",
                                                     "May",  "June",    "July",      "August",  "September",
                                                     "October", "November", "December"};

namespace {

constexpr std::size_t kSaturday = 6, kWednesday = 3, kMonday = 1;

// Month lengths 1..12 with the February entry left to each caller's leap rule.
using MonthTable = std::array<int, 13>;
constexpr MonthTable kMonthDays = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// One point of the draw schedule: a base month, a day offset from its first day (offset 1 is
// the 1st) and the weekday the schedule fixes.
struct ScheduleDay {
  int Year, Month, Offset;
  std::size_t Weekday;
};

ScheduleDay ScheduleOf(int n) {
  if (n <= 124) return {1992, 4, 7 * n + 11, kSaturday};
  if (n <= 240) {
    const int k = (n - 125) / 2;
    if ((n - 125) % 2 == 0) return {1994, 8, 7 * k + 31, kWednesday};
    return {1994, 8, 7 * k + 31 + 3, kSaturday};
  }
  const int k = (n - 241) / 3;
  switch ((n - 241) % 3) {
    case 0: return {1995, 10, 7 * k + 9, kMonday};
    case 1: return {1995, 10, 7 * k + 9 + 2, kWednesday};
    default: return {1995, 10, 7 * k + 9 + 5, kSaturday};
  }
}

// Whole blocks of eight and four years first, then month by month. The blocks and the
// every-fourth-year leap rule are exact for the years 1901..2099 the schedule stays in.
DrawDate Normalise(const ScheduleDay& at) {
  int day = at.Offset, month = at.Month, year = at.Year;
  while (day > 2922) {
    day -= 2922;
    year += 8;
  }
  while (day > 1461) {
    day -= 1461;
    year += 4;
  }
  MonthTable monthDays = kMonthDays;
  do {
    monthDays[2] = (year - 1984) % 4 == 0 ? 29 : 28;
    if (day > monthDays[static_cast<std::size_t>(month)]) {
      day -= monthDays[static_cast<std::size_t>(month)];
      ++month;
      if (month > 12) {
        month = 1;
        ++year;
      }
    }
  } while (day > monthDays[static_cast<std::size_t>(month)]);
  return DrawDate{year, month, day, DayNames[at.Weekday]};
}

}  // namespace

DrawDate DateOfDraw(int n) {
  // Outside the schedule's range the day offset no longer fits its 16 bits; rather than
  // inventing dates there, the ends of the schedule stand for anything beyond them.
  return Normalise(ScheduleOf(std::clamp(n, 0, kLastDefinedDraw)));
}

std::string DayText(const DrawDate& date) { return NumText(date.Day, 2); }

std::string FormatDate(const DrawDate& date, std::string_view separator) {
  std::string text(date.Weekday);
  text += separator;
  text += MonthNames[static_cast<std::size_t>(date.Month)];
  text += ' ';
  text += DayText(date);
  text += ", ";
  text += NumText(date.Year, 0);
  return text;
}

std::string DateText(int n) { return FormatDate(DateOfDraw(n), " "); }

std::string DrawCountText(int n) {
  std::string text = DateText(n);
  if (text.size() < 29) text.resize(29, ' ');
  text += " (";
  text += NumText(n + 1, 0);
  text += n == 0 ? " Draw)" : " Draws)";
  return text;
}

std::string MonthHeaderText(int year, int month) {
  return std::string(MonthNames[static_cast<std::size_t>(month)]) + "  " + NumText(year, 0);
}

int FirstWeekday(int year, int month) {
  const int y = month < 3 ? year - 1 : year;
  const int m = month < 3 ? month + 12 : month;
  const int c = y > 2000 ? 1 : 0;
  // The calendar view's weekday formula works with real factors, each product truncated
  // toward zero; the results are exact for every month from 1901 to 2399.
  const auto a = static_cast<int>(std::trunc((m - 2) * 2.59));
  const auto b = static_cast<int>(std::trunc((y - 2000) * 0.01));
  const auto d = static_cast<int>(std::trunc(y * 1.25));
  const auto s = static_cast<std::int16_t>(d - b * c + a);
  return s - (s / 7) * 7 + 1;
}

int GridFebruaryDays(int year) {
  int leap = (year % 4 == 0 || year == 2000) ? 1 : 0;
  if (year % 100 == 0) leap = 0;
  int february = 28 + leap;
  if (year == 2000) february = 29;
  return february;
}

int GridMonthDays(int year, int month) {
  if (month < 1 || month > 12) return 0;
  return month == 2 ? GridFebruaryDays(year) : kMonthDays[static_cast<std::size_t>(month)];
}

std::optional<int> MonthGrid(int firstWeekday, int days, int row, int column) {
  if (row < 1 || row > 6 || column < 1 || column > 7) return std::nullopt;
  const int day = 7 * row + column - firstWeekday - 6;
  if (day < 1 || day > days) return std::nullopt;
  return day;
}

std::string GridCellText(int firstWeekday, int days, int row, int column) {
  const auto day = MonthGrid(firstWeekday, days, row, column);
  return day ? NumText(*day, 2) : std::string("  ");
}

}  // namespace kelvask
