/*
 * Checks the search from a calendar date back to a draw, against the schedule that gives each draw
 * its date. A date with a draw must give that draw's index; a date without one must give the draws
 * just before and after it.
 */
#include "history/DrawDays.h"

#include <gtest/gtest.h>

#include "history/Calendar.h"
#include "history/DrawHistory.h"

namespace kelvask {
namespace {

TEST(DrawDays, EveryDrawOfTheCalendarIsFoundFromItsDate) {
  for (int n = 0; n <= kLastDefinedDraw; ++n) {
    const auto date = DateOfDraw(n);
    const CivilDate day{date.Year, date.Month, date.Day};
    // Going from index to date and back must return the same index, which also shows that no two
    // draws share a date.
    const auto found = FindDrawDay(day);
    ASSERT_TRUE(found.Draw.has_value()) << n;
    ASSERT_EQ(*found.Draw, n);
    ASSERT_EQ(DayNames[static_cast<std::size_t>(WeekdayOf(day))], date.Weekday) << n;
  }
}

// -1 stands for no draw on that side, as happens before draw 0 and after draw 14280.
struct Neighbours {
  CivilDate Day;
  int Before, After;
};

TEST(DrawDays, ADayWithoutADrawNamesTheNearestDrawsAround) {
  // August 30, 1994 lies between Saturday August 27, draw 124, and Wednesday August 31, draw 125.
  const Neighbours cases[] = {
      {{1992, 4, 10}, -1, 0},       // the day before the first draw
      {{1992, 4, 12}, 0, 1},        // the Sunday after it
      {{1994, 8, 30}, 124, 125},    // the Tuesday before the first Wednesday draw
      {{1997, 2, 18}, 454, 455},    // a Tuesday
      {{2085, 6, 17}, 14280, -1},   // the day after the last draw
  };
  for (const auto& c : cases) {
    const auto found = FindDrawDay(c.Day);
    EXPECT_FALSE(found.Draw.has_value());
    EXPECT_EQ(found.Before, c.Before) << LongDateText(c.Day);
    EXPECT_EQ(found.After, c.After) << LongDateText(c.Day);
  }
}

// 2000 is a leap year and 1900 is not, since a century year must divide by 400. In the long form a
// one-digit day is padded to two places, hence the two blanks in "April  4".
TEST(DrawDays, RealDatesAndTheirLongForm) {
  EXPECT_TRUE(IsRealDate({2000, 2, 29}));
  EXPECT_FALSE(IsRealDate({1900, 2, 29}));
  EXPECT_FALSE(IsRealDate({1997, 4, 31}));
  EXPECT_FALSE(IsRealDate({1997, 13, 1}));
  EXPECT_EQ(LongDateText({1997, 2, 18}), "Tuesday February 18, 1997");
  EXPECT_EQ(LongDateText({1992, 4, 4}), "Saturday April  4, 1992");
}

}  // namespace
}  // namespace kelvask
