#include "archive/DateWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "archive/CalendarFigures.h"
#include "history/Calendar.h"
#include "history/TextPadding.h"
#include "support/ArchiveHistories.h"
#include "support/ShellFixture.h"

namespace kelvask {
namespace {

using namespace std::chrono;

// One blank, the text, one blank (built by appending: GCC 12 warns falsely on " " + text).
std::string Boxed(const std::string& text) {
  std::string boxed(1, ' ');
  boxed.append(text).push_back(' ');
  return boxed;
}

int SelectedCells(const CalendarMonthFigures& month) {
  int selected = 0;
  for (const auto& cell : month.Cells) selected += cell.Selected ? 1 : 0;
  return selected;
}

struct SelectedDay {
  int Draw;
  int Row, Column;
  int DatePad, HeadingPad;  // blanks on each side of the date line and the month heading
};

// Across the three eras of the schedule, both era boundaries, a leap day, the next draw after
// the built-in history and the calendar's last draw.
constexpr SelectedDay kSelectedDays[] = {
    {0, 2, 7, 14, 10},   {124, 4, 7, 13, 9},  {125, 5, 4, 13, 9},  {240, 1, 7, 13, 9},    {241, 2, 2, 14, 9},
    {454, 4, 2, 13, 8},  {455, 4, 4, 12, 8},  {2807, 5, 4, 12, 8}, {14280, 3, 7, 14, 10},
};

TEST(CalendarFigures, SelectedDayIsFramedInItsWeekdayColumn) {
  for (const auto& c : kSelectedDays) {
    SCOPED_TRACE(c.Draw);
    const DrawDate date = DateOfDraw(c.Draw);
    const CalendarMonthFigures month = CalendarMonth(c.Draw, DrawRecord{});
    EXPECT_EQ(SelectedCells(month), 1);
    const CalendarCell& cell = month.Cells[static_cast<std::size_t>(CalendarCellIndex(c.Row, c.Column))];
    EXPECT_TRUE(cell.Selected);
    EXPECT_EQ(cell.Text, Boxed(DayText(date)));
    const std::string datePad(static_cast<std::size_t>(c.DatePad), ' ');
    const std::string headingPad(static_cast<std::size_t>(c.HeadingPad), ' ');
    EXPECT_EQ(month.DateLine, datePad + DateText(c.Draw) + datePad);
    EXPECT_EQ(month.Heading, headingPad + MonthHeaderText(date.Year, date.Month) + headingPad);
  }
}

TEST(CalendarFigures, LeapFebruary2012EndsOnThe29th) {
  const CalendarMonthFigures month = CalendarMonth(2807, DrawRecord{});
  // February 1, 2012 was a Wednesday: four empty cells, then days 1..29, then empty cells.
  for (int i = 0; i < 42; ++i) {
    const auto& text = month.Cells[static_cast<std::size_t>(i)].Text;
    const int day = i - 2;
    if (day < 1 || day > 29) EXPECT_EQ(text, "     ") << "cell " << i;
    else EXPECT_EQ(text, Boxed(NumText(day, 2))) << "cell " << i;
  }
}

// Every draw the calendar defines: exactly one cell framed, in the column of the draw's
// weekday and the week row of its day, as the civil calendar has it.
TEST(CalendarFigures, EveryDrawFramesTheCellOfItsDay) {
  for (int draw = 0; draw <= kLastDefinedDraw; ++draw) {
    const DrawDate date = DateOfDraw(draw);
    const year_month_day first{year{date.Year}, month{static_cast<unsigned>(date.Month)}, day{1}};
    const int firstColumn = static_cast<int>(weekday{sys_days{first}}.c_encoding()) + 1;
    const int row = (date.Day + firstColumn - 2) / 7 + 1;
    const int column = (date.Day + firstColumn - 2) % 7 + 1;
    const CalendarMonthFigures month = CalendarMonth(draw, DrawRecord{});
    ASSERT_EQ(SelectedCells(month), 1) << "draw " << draw;
    ASSERT_TRUE(month.Cells[static_cast<std::size_t>(CalendarCellIndex(row, column))].Selected) << "draw " << draw;
  }
}

TEST(CalendarFigures, NumberBoxTexts) {
  const auto month = CalendarMonth(0, DrawRecord{{5, 11, 12, 25, 30}});
  EXPECT_EQ(month.Numbers, (std::array<std::string, 5>{"  5 ", " 11 ", " 12 ", " 25 ", " 30 "}));
  EXPECT_EQ(CalendarMonth(455, DrawRecord{}).Numbers[0], "  0 ");
}

struct Opening {
  CommandId Button;
  View ViewState;
  int SelectedDraw;
};

TEST(DateWindow, EachOpensOnItsInitialDraw) {
  constexpr Opening openings[] = {{CommandId::OpenChartDate, View::ChartDate, 454},
                                  {CommandId::OpenTrendDate, View::TrendDate, 0},
                                  {CommandId::OpenEntryDate, View::EntryDate, 454}};
  for (const auto& o : openings) {
    ShellFixture f;
    f.OpenFromMain(o.Button);
    EXPECT_EQ(f.app.State.ViewState, o.ViewState);
    EXPECT_EQ(f.app.State.SelectedDraw, o.SelectedDraw);
  }
  ShellFixture f;
  f.OpenFromMain(CommandId::OpenEntryDate);
  EXPECT_EQ(f.app.State.EntryRow, 208);
  EXPECT_EQ(f.app.State.EntryTotal, 455);
}

// Every navigation command redraws the calendar at once, also when the selection stays.
TEST(DateWindow, NavigationRedrawsTheCalendarAtOnceWithoutARepaint) {
  ShellFixture f;
  TWindow& date = f.OpenFromMain(CommandId::OpenChartDate);
  for (CommandId id : {CommandId::OneDrawAhead, CommandId::OneDrawBack, CommandId::FirstEnteredDraw,
                       CommandId::OneDrawBack, CommandId::LastEnteredDraw}) {
    const int presents = f.host.PresentCount();
    f.host.ClickButton(date, id, false);
    EXPECT_EQ(f.host.PresentCount(), presents + 1) << "button " << IdValue(id);
    EXPECT_FALSE(date.RepaintPending());
  }
  EXPECT_EQ(f.app.State.SelectedDraw, 454);
  for (CommandId id : {CommandId::GoBack100, CommandId::GoForward100}) {
    const int presents = f.host.PresentCount();
    f.host.ChooseMenuItem(date, id, false);
    EXPECT_EQ(f.host.PresentCount(), presents + 1) << "item " << IdValue(id);
  }
  EXPECT_EQ(f.app.State.SelectedDraw, 454);
}

// After each move the calendar is redrawn over the month before it, its unchanged days left
// as they are: the window then shows what a whole paint of the same draw shows, and what the
// kept-picture check (which draws the whole month on a copy) finds equal. A traced redraw
// still draws every part.
TEST(DateWindow, AMoveRedrawsOnlyWhatChangedAndShowsWhatAWholePaintShows) {
  for (CommandId open : {CommandId::OpenChartDate, CommandId::OpenTrendDate, CommandId::OpenEntryDate}) {
    SCOPED_TRACE(IdValue(open));
    ShellFixture f;
    int wrong = 0;
    f.app.CheckKeptPictures = true;
    f.app.KeptPictureWrong = [&wrong](TWindow&) { ++wrong; };
    TWindow& date = f.OpenFromMain(open);
    const CommandId moves[] = {CommandId::OneDrawBack,   CommandId::OneDrawBack,   CommandId::EightDrawsBack,
                               CommandId::OneDrawAhead,  CommandId::EightDrawsBack, CommandId::EightDrawsAhead,
                               CommandId::OneDrawAhead,  CommandId::LastEnteredDraw, CommandId::OneDrawBack};
    for (CommandId move : moves) {
      f.host.ClickButton(date, move, false);
      const auto moved = date.Surface().Pixels();
      date.ForgetPicture();
      date.PaintPass(PassKind::Paint, true);
      EXPECT_EQ(moved, date.Surface().Pixels()) << "after button " << IdValue(move);
    }
    EXPECT_EQ(wrong, 0);

    // A redraw traced after a move lists the whole month: every day's frame.
    f.host.ClickButton(date, CommandId::OneDrawBack, false);
    std::vector<std::string> calls;
    date.Surface().SetTrace(&calls);
    f.host.ClickButton(date, CommandId::OneDrawAhead, false);
    date.Surface().SetTrace(nullptr);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.find("Frame") != std::string::npos; }), 42);
  }
}

struct SubWindow {
  CommandId Button;
  View ViewState;
  View SubState;
  const char* Title;
  int HelpItem;
  bool GoItems;
};

constexpr SubWindow kSubWindows[] = {
    {CommandId::OpenChartDate, View::ChartDate, View::FreqChart, "Frequency Chart", 1131, true},
    {CommandId::OpenTrendDate, View::TrendDate, View::TrendGraph, "Trend Graph", 1161, true},
    {CommandId::OpenEntryDate, View::EntryDate, View::Entry, "Enter New Data", 1151, false},
};

TEST(DateWindow, SubWindowGreysTheDateWindowItemsAndExitRestoresThem) {
  for (const auto& w : kSubWindows) {
    SCOPED_TRACE(w.Title);
    ShellFixture f;
    TWindow& date = f.OpenFromMain(w.Button);
    f.host.ClickButton(date, CommandId::OneDrawBack);
    const int selected = f.app.State.SelectedDraw;
    f.host.ClearLog();
    f.host.ClickButton(date, CommandId::OpenSubWindow);
    TWindow& sub = f.Active();
    EXPECT_EQ(sub.Title(), w.Title);
    EXPECT_EQ(f.app.State.ViewState, w.SubState);
    EXPECT_FALSE(date.MenuItemEnabled(CommandFromValue(w.HelpItem)));
    std::vector<std::string> expected = {"grey " + std::to_string(w.HelpItem)};
    if (w.GoItems) {
      for (CommandId item :
           {CommandId::GoBack100, CommandId::GoForward100, CommandId::GoBack200, CommandId::GoForward200,
            CommandId::GoBack500, CommandId::GoForward500, CommandId::GoBack1000, CommandId::GoForward1000}) {
        EXPECT_FALSE(date.MenuItemEnabled(item));
        expected.push_back("grey " + std::to_string(IdValue(item)));
      }
    }
    expected.push_back(std::string("created ") + w.Title);
    EXPECT_EQ(f.host.Log(), expected);

    // The date window underneath ignores its navigation, 1020 and Exit.
    for (CommandId id :
         {CommandId::OneDrawBack, CommandId::OneDrawAhead, CommandId::EightDrawsBack, CommandId::EightDrawsAhead,
          CommandId::FirstEnteredDraw, CommandId::LastEnteredDraw, CommandId::OpenSubWindow, CommandId::Exit})
      f.host.ClickButton(date, id);
    EXPECT_EQ(f.app.State.SelectedDraw, selected);
    EXPECT_EQ(f.app.State.ViewState, w.SubState);
    EXPECT_EQ(&f.Active(), &sub);

    f.host.ClickButton(sub, CommandId::ExitToDateWindow);
    EXPECT_EQ(f.app.State.ViewState, w.ViewState);
    EXPECT_EQ(&f.Active(), &date);
    EXPECT_EQ(f.app.State.SelectedDraw, selected);
    EXPECT_TRUE(date.MenuItemEnabled(CommandFromValue(w.HelpItem)));
    if (w.GoItems) {
      for (CommandId item :
           {CommandId::GoBack100, CommandId::GoForward100, CommandId::GoBack200, CommandId::GoForward200,
            CommandId::GoBack500, CommandId::GoForward500, CommandId::GoBack1000, CommandId::GoForward1000})
        EXPECT_TRUE(date.MenuItemEnabled(item));
    }
  }
}

// A point on the left edge of the frame of week-row cell (row, column).
std::pair<int, int> FrameEdge(int row, int column) {
  const CalendarCellGeometry at = CalendarCellAt(row, column);
  return {at.Left, (at.Top + at.Bottom) / 2};
}

TEST(DateWindow, SelectedDayIsFramedRedAndTheOldFrameErased) {
  ShellFixture f;
  TWindow& date = f.OpenFromMain(CommandId::OpenChartDate);  // Monday February 17, 1997: row 4, Monday
  auto [x17, y17] = FrameEdge(4, 2);
  EXPECT_TRUE(date.Surface().Is(x17, y17, Colour::Red));
  EXPECT_TRUE(date.Surface().Is(FrameEdge(4, 3).first, FrameEdge(4, 3).second, Colour::LightGray));
  EXPECT_TRUE(date.Surface().Is(40 * 2 + 20, 100, Colour::Blue));  // a grid line

  f.host.ClickButton(date, CommandId::OneDrawBack);  // Saturday February 15: row 3, Saturday, same month
  EXPECT_TRUE(date.Surface().Is(x17, y17, Colour::LightGray));
  auto [x15, y15] = FrameEdge(3, 7);
  EXPECT_TRUE(date.Surface().Is(x15, y15, Colour::Red));
}

TEST(DateWindow, TrendDateWindowOpensOnTheFirstDraw) {
  ShellFixture f;
  TWindow& date = f.OpenFromMain(CommandId::OpenTrendDate);  // Saturday April 11, 1992: row 2, Saturday
  auto [x, y] = FrameEdge(2, 7);
  EXPECT_TRUE(date.Surface().Is(x, y, Colour::Red));
}

// Row 209 is the draw still to be entered: the next scheduled date and five empty numbers.
TEST(DateWindow, EntryDateWindowAtRow209ShowsTheNextDraw) {
  ShellFixture f;
  TWindow& date = f.OpenFromMain(CommandId::OpenEntryDate);
  std::vector<std::string> trace;
  date.Surface().SetTrace(&trace);
  f.host.ClickButton(date, CommandId::OneDrawAhead);
  date.Surface().SetTrace(nullptr);
  EXPECT_EQ(f.app.State.EntryRow, 209);
  EXPECT_EQ(f.app.State.SelectedDraw, 455);
  auto traced = [&trace](const std::string& line) { return std::find(trace.begin(), trace.end(), line) != trace.end(); };
  EXPECT_TRUE(traced("PutText 320 96 51 \"            Wednesday February 19, 1997            \""));
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(traced("PutText " + std::to_string(55 * i + 296) + " 168 4 \"  0 \"")) << i;
  auto [x, y] = FrameEdge(4, 4);
  EXPECT_TRUE(date.Surface().Is(x, y, Colour::Red));
}

// Draw 2807 is Wednesday February 29, 2012, reached from the first draw by the menu's jumps.
TEST(DateWindow, LeapDayOfALongHistory) {
  ShellFixture f(GeneratedHistory(3000));
  TWindow& date = f.OpenFromMain(CommandId::OpenChartDate);
  f.host.ClickButton(date, CommandId::FirstEnteredDraw);
  for (int i = 0; i < 2; ++i) f.host.ChooseMenuItem(date, CommandId::GoForward1000);
  for (int i = 0; i < 4; ++i) f.host.ChooseMenuItem(date, CommandId::GoForward200);
  std::vector<std::string> trace;
  date.Surface().SetTrace(&trace);
  for (int i = 0; i < 7; ++i) f.host.ClickButton(date, CommandId::OneDrawAhead);
  date.Surface().SetTrace(nullptr);
  EXPECT_EQ(f.app.State.SelectedDraw, 2807);
  auto [x, y] = FrameEdge(5, 4);
  EXPECT_TRUE(date.Surface().Is(x, y, Colour::Red));
  EXPECT_NE(std::find(trace.begin(), trace.end(),
                      "PutText 320 96 51 \"            Wednesday February 29, 2012            \""),
            trace.end());
  EXPECT_NE(std::find(trace.begin(), trace.end(), "PutText 148 240 4 \" 29 \""), trace.end());
}

}  // namespace
}  // namespace kelvask
