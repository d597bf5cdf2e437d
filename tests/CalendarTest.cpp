/*
 * Checks the calendar code that turns zero-based draw indexes into dates, padded texts and month
 * grids. Expected values come from fixed examples and from std::chrono, which serves as a second,
 * independent calendar. Two weekday numberings meet here: c_encoding counts Sunday as 0 and
 * indexes DayNames, while FirstWeekday and the month grid count Sunday as 1 and Saturday as 7. The
 * tests share no state and can run in any order.
 */
#include "history/Calendar.h"

#include "history/TextPadding.h"

#include <gtest/gtest.h>

#include <chrono>

namespace kelvask {
namespace {

using namespace std::chrono;

struct DateCase {
  int Draw;
  const char* Text;
};

// The examples stand on both sides of each change of schedule: 124 is the last draw of the
// Saturday-only era and 125 the first Wednesday, 240 the last draw before Mondays join at 241.
// Draw 126 pins the blank that pads a one-digit day, and 2807 falls on a leap day.
TEST(Calendar, DateTextAtEraBoundariesAndLeapDays) {
  const DateCase cases[] = {
      {0, "Saturday April 11, 1992"},       {1, "Saturday April 18, 1992"},
      {124, "Saturday August 27, 1994"},    {125, "Wednesday August 31, 1994"},
      {126, "Saturday September  3, 1994"}, {240, "Saturday October  7, 1995"},
      {241, "Monday October  9, 1995"},     {242, "Wednesday October 11, 1995"},
      {243, "Saturday October 14, 1995"},   {454, "Monday February 17, 1997"},
      {455, "Wednesday February 19, 1997"}, {2807, "Wednesday February 29, 2012"},
      {14280, "Saturday June 16, 2085"},
  };
  for (const auto& c : cases) EXPECT_EQ(DateText(c.Draw), c.Text) << "draw " << c.Draw;
}

// The schedule walked day by day with the standard civil calendar: Saturdays up to August 27,
// 1994, then Wednesdays and Saturdays up to October 7, 1995, then Mondays, Wednesdays and
// Saturdays. The n-th draw day found must be the date of draw n, weekday included.
TEST(Calendar, EveryDrawDateMatchesTheCivilCalendar) {
  // Both bounds are Sundays, the day after the last draw of the era before, so no draw day falls
  // on a bound itself.
  const sys_days eraTwo = sys_days{1994y / August / 28};
  const sys_days eraThree = sys_days{1995y / October / 8};
  int n = 0;
  // The day advances on each turn, also after the continue, but n only once a draw day has been
  // compared; the loop ends after draw 14280.
  for (sys_days day = sys_days{1992y / April / 11}; n <= 14280; day += days{1}) {
    const weekday w{day};
    const bool drawDay = w == Saturday || (day >= eraTwo && w == Wednesday) || (day >= eraThree && w == Monday);
    if (!drawDay) continue;
    const year_month_day ymd{day};
    const DrawDate date = DateOfDraw(n);
    // ASSERT rather than EXPECT: one missed or extra draw day would shift all later draws and
    // flood the output.
    ASSERT_EQ(date.Year, static_cast<int>(ymd.year())) << "draw " << n;
    ASSERT_EQ(date.Month, static_cast<int>(static_cast<unsigned>(ymd.month()))) << "draw " << n;
    ASSERT_EQ(date.Day, static_cast<int>(static_cast<unsigned>(ymd.day()))) << "draw " << n;
    ASSERT_EQ(date.Weekday, DayNames[w.c_encoding()]) << "draw " << n;
    ++n;
  }
}

TEST(Calendar, IndexesOutsideTheScheduleGiveTheNearerEnd) {
  EXPECT_EQ(DateText(-1), DateText(0));
  EXPECT_EQ(DateText(14281), DateText(14280));
  EXPECT_EQ(DateText(32767), DateText(14280));
}

// The date is padded to 29 characters: the 23 of draw 0 get six blanks. The count is the index
// plus one, so draw 0 reads "1 Draw".
TEST(Calendar, DrawCountTextPadsTheDateAndCountsTheDraws) {
  EXPECT_EQ(DrawCountText(0), "Saturday April 11, 1992      " " (1 Draw)");
  EXPECT_EQ(DrawCountText(1), "Saturday April 18, 1992      " " (2 Draws)");
  EXPECT_EQ(DrawCountText(454), "Monday February 17, 1997     " " (455 Draws)");
  // The longest date (28 characters) still gets one blank before " (".
  EXPECT_EQ(DrawCountText(126), "Saturday September  3, 1994  " " (127 Draws)");
  for (int n : {0, 125, 126, 5000, 14280}) EXPECT_EQ(DrawCountText(n).substr(29, 2), " (") << n;
}

// The separator goes between weekday and month only; the other gaps stay single blanks.
TEST(Calendar, FormatDateAndMonthHeader) {
  EXPECT_EQ(FormatDate(DateOfDraw(0), "  "), "Saturday  April 11, 1992");
  EXPECT_EQ(FormatDate(DrawDate{1994, 9, 3, DayNames[6]}, " "), "Saturday September  3, 1994");
  EXPECT_EQ(DayText(DrawDate{1994, 9, 3, DayNames[6]}), " 3");
  EXPECT_EQ(MonthHeaderText(1992, 4), "April  1992");
  EXPECT_EQ(MonthHeaderText(2085, 12), "December  2085");
}

struct WeekdayCase {
  int Year, Month, Weekday;
};

TEST(Calendar, FirstWeekdayExamples) {
  const WeekdayCase cases[] = {
      {1992, 4, 4}, {1997, 2, 7}, {2000, 2, 3}, {2001, 1, 2}, {2001, 3, 5}, {2100, 3, 2}, {1901, 1, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstWeekday(c.Year, c.Month), c.Weekday) << c.Year << "-" << c.Month;
}

TEST(Calendar, FirstWeekdayAndGridMonthsMatchTheCivilCalendarFrom1901To2399) {
  for (int y = 1901; y <= 2399; ++y) {
    for (unsigned m = 1; m <= 12; ++m) {
      const year_month ym{year{y}, month{m}};
      const weekday first{sys_days{ym / 1}};
      // The added 1 moves from Sunday as 0 to Sunday as 1: April 1, 1992 was a Wednesday, so 3
      // becomes 4.
      ASSERT_EQ(FirstWeekday(y, static_cast<int>(m)), static_cast<int>(first.c_encoding()) + 1) << y << "-" << m;
      const auto length = static_cast<int>(static_cast<unsigned>((ym / std::chrono::last).day()));
      ASSERT_EQ(GridMonthDays(y, static_cast<int>(m)), length) << y << "-" << m;
    }
  }
}

// 1900 and 2100 divide by 100 but not by 400 and have no leap day; 2000 divides by 400 and has
// one.
TEST(Calendar, GridFebruaryRule) {
  EXPECT_EQ(GridFebruaryDays(1900), 28);
  EXPECT_EQ(GridFebruaryDays(1996), 29);
  EXPECT_EQ(GridFebruaryDays(1997), 28);
  EXPECT_EQ(GridFebruaryDays(2000), 29);
  EXPECT_EQ(GridFebruaryDays(2100), 28);
}

struct CellCase {
  int FirstWeekday, Days, Row, Column;
  std::optional<int> Day;
  const char* Text;
};

// A cell's day is (row - 1) * 7 + column - (first weekday - 1): with the 1st on a Saturday, row 6
// column 2 gives 35 + 2 - 6 = 31. Row 1 column 8 would come out as day 8 by that sum, yet must be
// empty, because column 8 is outside the grid.
TEST(Calendar, MonthGridCells) {
  const CellCase cases[] = {
      {7, 31, 1, 7, 1, " 1"},            {7, 31, 1, 6, std::nullopt, "  "}, {7, 31, 6, 2, 31, "31"},
      {7, 31, 6, 3, std::nullopt, "  "}, {4, 30, 1, 4, 1, " 1"},            {4, 30, 2, 1, 5, " 5"},
      {4, 30, 5, 5, 30, "30"},           {1, 28, 4, 7, 28, "28"},           {1, 28, 5, 1, std::nullopt, "  "},
      {1, 28, 0, 1, std::nullopt, "  "}, {1, 28, 1, 8, std::nullopt, "  "}, {1, 28, 7, 1, std::nullopt, "  "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MonthGrid(c.FirstWeekday, c.Days, c.Row, c.Column), c.Day)
        << "W=" << c.FirstWeekday << " L=" << c.Days << " r=" << c.Row << " c=" << c.Column;
    EXPECT_EQ(GridCellText(c.FirstWeekday, c.Days, c.Row, c.Column), c.Text);
  }
}

TEST(Calendar, MonthGridHoldsEveryDayOnce) {
  for (int w = 1; w <= 7; ++w) {
    for (int length : {28, 29, 30, 31}) {
      int seen = 0;
      for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 7; ++c) {
          if (auto day = MonthGrid(w, length, r, c)) {
            // Counting up in reading order catches gaps, repeats and swapped days at once.
            EXPECT_EQ(*day, ++seen);
          }
        }
      EXPECT_EQ(seen, length) << "W=" << w;
    }
  }
}

// Each side gets half the spare width, rounded up, so an odd remainder makes the result one longer
// than asked: 50 - 23 = 27 gives 14 blanks on both sides, 51 characters in all. A text wider than
// the field is returned uncut.
TEST(Calendar, CentreText) {
  const std::string date = "Saturday April 11, 1992";
  EXPECT_EQ(CentreText(date, 50), std::string(14, ' ') + date + std::string(14, ' '));
  EXPECT_EQ(CentreText("Monday February 17, 1997", 30), "   Monday February 17, 1997   ");
  EXPECT_EQ(CentreText("", 3), "    ");
  EXPECT_EQ(CentreText(date, 23), date);
  EXPECT_EQ(CentreText(date, 10), date);
}

}  // namespace
}  // namespace kelvask
