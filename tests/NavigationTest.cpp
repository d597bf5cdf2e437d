/*
 * Drives NavigateSelection from tables of moves, each applied to a fresh SelectionState and
 * compared with the draw or row it should reach. The chart and trend date views move SelectedDraw
 * within 0 to DrawCount - 1. The entry-date view moves EntryRow and SelectedDraw in step, with
 * bounds that follow EntryTotal instead. A step past either end stops at that end, and the other
 * views tried here leave both fields alone.
 */
#include "shell/Navigation.h"

#include <gtest/gtest.h>

#include "support/ArchiveHistories.h"

namespace kelvask {
namespace {

// Command is a numeric value that CommandFromValue turns into a CommandId; From and To are
// zero-based draws. A step that overshoots is held at the end: 447 plus 8 would be 455, so To is
// 454.
struct DrawMove {
  int Command;
  int From;
  int To;
};

// 455 selectable draws (0..454), every command at and next to both ends.
constexpr DrawMove kDrawMoves[] = {
    {1021, 0, 0},     {1021, 1, 0},     {1021, 454, 453},  {1022, 454, 454}, {1022, 453, 454},
    {1022, 0, 1},     {1023, 5, 0},     {1023, 7, 0},      {1023, 8, 0},     {1023, 9, 1},
    {1023, 454, 446}, {1024, 446, 454}, {1024, 447, 454},  {1024, 452, 454}, {1024, 446, 454},
    {1024, 445, 453}, {1024, 0, 8},     {1025, 454, 0},    {1025, 0, 0},     {1026, 0, 454},
    {1026, 454, 454}, {301, 99, 0},     {301, 100, 0},     {301, 101, 1},    {301, 0, 0},
    {302, 199, 0},    {302, 200, 0},    {302, 201, 1},     {303, 454, 0},    {303, 500, 0},
    {304, 454, 0},    {401, 0, 100},    {401, 354, 454},   {401, 355, 454},  {401, 353, 453},
    {402, 254, 454},  {402, 253, 453},  {403, 0, 454},     {404, 0, 454},    {404, 454, 454},
};

TEST(Navigation, ChartAndTrendDateWindowsStayWithinTheHistory) {
  for (View viewState : {View::ChartDate, View::TrendDate}) {
    for (const auto& m : kDrawMoves) {
      SelectionState s;
      s.ViewState = viewState;
      s.DrawCount = 455;
      s.SelectedDraw = m.From;
      NavigateSelection(s, CommandFromValue(m.Command));
      EXPECT_EQ(s.SelectedDraw, m.To) << "state " << ViewValue(viewState) << " command " << m.Command << " from "
                                      << m.From;
    }
  }
}

// The longest history the calendar allows: draws 0..14280.
TEST(Navigation, LastDrawOfTheCalendarIsTheLastSelectable) {
  // DrawCount is 14281, so 14280 is the last index. From 13280 a jump of 1000 lands on it exactly,
  // and from 13281 it is cut short by one.
  constexpr DrawMove moves[] = {
      {1022, 14280, 14280}, {1024, 14275, 14280}, {1024, 14272, 14280}, {1024, 14271, 14279},
      {404, 13281, 14280},  {404, 13280, 14280},  {404, 13279, 14279},  {1026, 0, 14280},
      {304, 14280, 13280},  {303, 499, 0},
  };
  for (const auto& m : moves) {
    SelectionState s;
    s.ViewState = View::ChartDate;
    s.DrawCount = 14281;
    s.SelectedDraw = m.From;
    NavigateSelection(s, CommandFromValue(m.Command));
    EXPECT_EQ(s.SelectedDraw, m.To) << "command " << m.Command << " from " << m.From;
  }
}

// From and To are rows counted from 1, so a step back stops at 1 and not at 0.
struct RowMove {
  int Command;
  int From;
  int To;
};

// Row 209 is the place for the next draw and row 208 holds the last one entered, which is why 1026
// goes to 208 while 1022 and 1024 can still reach 209.
constexpr RowMove kRowMoves[] = {
    {1021, 1, 1},     {1021, 2, 1},     {1021, 209, 208}, {1022, 209, 209}, {1022, 208, 209},
    {1022, 1, 2},     {1023, 9, 1},     {1023, 8, 1},     {1023, 5, 1},     {1023, 10, 2},
    {1023, 209, 201}, {1024, 201, 209}, {1024, 202, 209}, {1024, 205, 209}, {1024, 200, 208},
    {1024, 1, 9},     {1026, 209, 208}, {1026, 1, 208},
    // The entry-date window offers neither "First Entered Draw" nor the 100..1000 jumps.
    {1025, 100, 100}, {301, 150, 150},  {401, 50, 50},
};

TEST(Navigation, EntryDateWindowMovesRowAndDrawTogether) {
  for (const auto& m : kRowMoves) {
    SelectionState s;
    s.ViewState = View::EntryDate;
    s.EntryTotal = 455;
    s.EntryRow = m.From;
    // The start must already pair row and draw: with 455 entered, row 1 is draw 247, row 208 is
    // draw 454 and row 209 is draw 455.
    s.SelectedDraw = 455 - 209 + m.From;
    NavigateSelection(s, CommandFromValue(m.Command));
    EXPECT_EQ(s.EntryRow, m.To) << "command " << m.Command << " from row " << m.From;
    EXPECT_EQ(s.SelectedDraw, 455 - 209 + m.To) << "command " << m.Command << " from row " << m.From;
  }
}

// With draw 14280 entered there is no further date: row 209 cannot be selected.
TEST(Navigation, EntryDateWindowStopsAtRow208WhenTheCalendarIsFull) {
  EXPECT_EQ(LastEntryRow(455), 209);
  EXPECT_EQ(LastEntryRow(14280), 209);
  // Row 209 would mean draw 14281, one past the last defined draw; row 208 is 14281 - 209 + 208 =
  // 14280.
  EXPECT_EQ(LastEntryRow(14281), 208);
  constexpr RowMove moves[] = {{1022, 208, 208}, {1022, 207, 208}, {1024, 200, 208}, {1024, 201, 208},
                               {1024, 199, 207}, {1023, 208, 200}};
  for (const auto& m : moves) {
    SelectionState s;
    s.ViewState = View::EntryDate;
    s.EntryTotal = 14281;
    s.EntryRow = m.From;
    s.SelectedDraw = 14281 - 209 + m.From;
    NavigateSelection(s, CommandFromValue(m.Command));
    EXPECT_EQ(s.EntryRow, m.To) << "command " << m.Command << " from row " << m.From;
    EXPECT_EQ(s.SelectedDraw, 14281 - 209 + m.To);
    EXPECT_LE(s.SelectedDraw, kLastDefinedDraw);
  }
}

TEST(Navigation, OtherStatesChangeNothing) {
  for (View viewState : {View::Main, View::Frequency, View::Skipping, View::FreqChart, View::TrendGraph, View::Entry}) {
    SelectionState s;
    s.ViewState = viewState;
    s.DrawCount = 455;
    s.SelectedDraw = 200;
    s.EntryRow = 100;
    // Draw 200 leaves room to move: obeyed as in the chart date window, this sequence would end at
    // 454.
    for (CommandId command :
         {CommandId::OneDrawBack, CommandId::OneDrawAhead, CommandId::EightDrawsBack, CommandId::EightDrawsAhead,
          CommandId::FirstEnteredDraw, CommandId::LastEnteredDraw, CommandId::GoBack100, CommandId::GoForward1000})
      NavigateSelection(s, command);
    EXPECT_EQ(s.SelectedDraw, 200);
    EXPECT_EQ(s.EntryRow, 100);
  }
}

}  // namespace
}  // namespace kelvask
