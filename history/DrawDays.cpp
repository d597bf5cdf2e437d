/*
 * Turns calendar dates into day serials, so that weekdays and draw lookups become integer
 * arithmetic. FindDrawDay searches the serials of the whole draw calendar, built on first use,
 * where position equals draw index. WeekdayOf and FindDrawDay do not check their date, so it must
 * pass IsRealDate first.
 */
#include "history/DrawDays.h"

#include <algorithm>
#include <array>
#include <vector>

#include "history/Calendar.h"
#include "history/DrawHistory.h"

namespace kelvask {
namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int MonthDays(int year, int month) {
  static constexpr std::array<int, 13> kDays = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month)];
}

// Days since 1970-01-01 (negative before), by the usual era arithmetic.
int DaySerial(const CivilDate& date) {
  // Years start in March here, so a leap day falls at the year's end: 1970-01-01 counts as day 306
  // of 1969 and comes out as serial 0.
  const int y = date.Year - (date.Month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (date.Month + (date.Month > 2 ? -3 : 9)) + 2) / 5 + date.Day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// The day serial of every draw of the calendar, ascending; computed once from DateOfDraw.
const std::vector<int>& DrawSerials() {
  static const std::vector<int> serials = [] {
    std::vector<int> all;
    all.reserve(kLastDefinedDraw + 1);
    for (int n = 0; n <= kLastDefinedDraw; ++n) {
      const auto date = DateOfDraw(n);
      all.push_back(DaySerial({date.Year, date.Month, date.Day}));
    }
    return all;
  }();
  return serials;
}

}  // namespace

bool IsRealDate(const CivilDate& date) {
  // The month is tested before MonthDays uses it as an array index.
  return date.Year >= 1 && date.Year <= 9999 && date.Month >= 1 && date.Month <= 12 && date.Day >= 1 &&
         date.Day <= MonthDays(date.Year, date.Month);
}

int WeekdayOf(const CivilDate& date) {
  const int serial = DaySerial(date);  // 1970-01-01 was a Thursday
  // Adding 7 keeps dates before 1970 from giving a negative remainder: serial -1 gives 3, a
  // Wednesday.
  return ((serial % 7) + 7 + 4) % 7;
}

std::string LongDateText(const CivilDate& date) {
  return FormatDate(DrawDate{date.Year, date.Month, date.Day, DayNames[static_cast<std::size_t>(WeekdayOf(date))]},
                    " ");
}

DrawDayLookup FindDrawDay(const CivilDate& date) {
  const auto& serials = DrawSerials();
  const int serial = DaySerial(date);
  const auto at = std::lower_bound(serials.begin(), serials.end(), serial);
  DrawDayLookup found;
  const int index = static_cast<int>(at - serials.begin());
  if (at != serials.end() && *at == serial) {
    found.Draw = index;
    return found;
  }
  // For a date before the first draw index is 0, so Before becomes -1, its mark for none.
  found.Before = index - 1;
  found.After = at == serials.end() ? -1 : index;
  return found;
}

}  // namespace kelvask
