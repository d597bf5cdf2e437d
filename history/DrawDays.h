#pragma once
// From a calendar date to the draw held on it, through the draw calendar: which draw index a
// date is, or the nearest draw days before and after it. Dates are the proleptic Gregorian
// calendar, which agrees with the draw calendar over all of its years.

#include <optional>
#include <string>

namespace kelvask {

struct CivilDate {
  int Year = 0;
  int Month = 0;  // 1..12
  int Day = 0;    // 1..31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Whether the date exists (February 29 only in leap years, no April 31).
[[nodiscard]] bool IsRealDate(const CivilDate& date);
// 0 = Sunday .. 6 = Saturday.
[[nodiscard]] int WeekdayOf(const CivilDate& date);
// The date in the program's long form ("Tuesday February 18, 1997").
[[nodiscard]] std::string LongDateText(const CivilDate& date);

struct DrawDayLookup {
  std::optional<int> Draw;  // the draw held on that date
  int Before = -1;          // otherwise the nearest draw before it (-1: none)
  int After = -1;           // and after it (-1: none)
};

// The draw held on a real date, or its neighbours when none is.
[[nodiscard]] DrawDayLookup FindDrawDay(const CivilDate& date);

}  // namespace kelvask
