#pragma once
// Every command a button, a menu item or a handler sends, by name. The values are the ids the
// menus and buttons have always carried (help boxes and stored behaviour depend on them), so
// two names may share a value where two windows use one id for different buttons (1000 opens
// the frequency analyses from the main window and saves in the entry window). Families of
// commands (the numbers to test, the windows of draws, the jumps through the calendar) are
// asked about through the functions below, never by comparing values.

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>

namespace kelvask {

enum class CommandId : int {
  None = 0,  // a menu popup, or no command
  About = 12,

  // "Draws to Test" (regression and skipping windows): windows 1..6.
  TestLast208 = 101,
  TestLast104 = 102,
  TestLast52 = 103,
  TestLast26 = 104,
  TestLast13 = 105,
  TestAllDraws = 106,

  // The help boxes of the main window's Help popup.
  FrequencyHelp = 109,
  RegressionHelp = 110,
  ConjunctionHelp = 111,
  OverdueHelp = 112,
  FrequencyChartHelp = 113,
  PatternsHelp = 114,
  EntryHelp = 115,
  ArchivesHelp = 116,
  SkippingHelp = 117,
  RandomHelp = 118,

  // "Go Back" and "Go Forward" of the chart's and the graph's date windows.
  GoBack100 = 301,
  GoBack200 = 302,
  GoBack500 = 303,
  GoBack1000 = 304,
  GoForward100 = 401,
  GoForward200 = 402,
  GoForward500 = 403,
  GoForward1000 = 404,

  // "Number to Test": number n is FirstTestedNumber + n - 1 (see TestedNumberCommand).
  FirstTestedNumber = 601,
  LastTestedNumber = 635,

  // The buttons under the frequency and conjunction charts: windows 1..5.
  Window208 = 717,
  Window104 = 718,
  Window52 = 719,
  Window26 = 720,
  Window13 = 721,

  // The main window's buttons.
  OpenFrequency = 1000,
  OpenRegression = 1001,
  OpenConjunction = 1002,
  OpenOverdue = 1003,
  OpenChartDate = 1004,
  OpenPatterns = 1005,
  OpenEntryDate = 1006,
  OpenTrendDate = 1007,
  OpenSkipping = 1008,
  OpenRandom = 1009,
  ExitProgram = 1010,

  SaveNewData = 1000,  // the entry window's "Save New Data and Exit"
  Exit = 1013,         // back to the main window
  NumberDown = 1015,
  NumberUp = 1016,
  ExitToDateWindow = 1017,  // a sub-window back to its date window
  NewRandomNumbers = 1019,
  OpenSubWindow = 1020,  // a date window's "View Chart", "View Graph", "Enter/Change Data"

  // The date windows' moves.
  OneDrawBack = 1021,
  OneDrawAhead = 1022,
  EightDrawsBack = 1023,
  EightDrawsAhead = 1024,
  FirstEnteredDraw = 1025,
  LastEnteredDraw = 1026,

  // The help boxes in the menus of the date windows and their sub-windows.
  ChartDateHelp = 1131,
  FreqChartHelp = 1132,
  EntryDateHelp = 1151,
  EntryWindowHelp = 1152,
  TrendDateHelp = 1161,
  TrendGraphHelp = 1162,

  // The main window's File menu, and the import preview's buttons.
  ImportResults = 1201,      // "Import Results…": a file chooser, then the preview
  ExportResults = 1202,      // "Export Results…"
  ShowImportPreview = 1203,  // opens the preview of the chosen file (sent by ImportResults)
  ConfirmImport = 1204,      // the preview's "Import"
  PreviewPageBack = 1205,
  PreviewPageOn = 1206,
  ImportPreviewHelp = 1207,

  // The main window's "Edit" popup and the Change History window's help.
  UndoChange = 2001,
  OpenChangeHistory = 2002,
  ChangeHistoryHelp = 2003,
  // The "Chance" popup of every analysis window: the shared check item and its help box.
  ShowChance = 1210,
  ChanceHelp = 1211,

  // The internal commands a handler sends to the active window; each runs an immediate pass.
  // The main window's "Chance" popup and the help of the windows it opens.
  OpenFairnessReport = 1221,
  OpenWalkForward = 1222,
  ShowFairMachine = 1223,  // a check item: every window on a fair machine's twin of the history
  FairnessReportHelp = 1231,
  WalkForwardHelp = 1232,

  RedrawCalendar = 11115,  // DrawCalendarMonth
  RedrawPatternField = 11116,
  RedrawSkipTable = 11117,
  RedrawEntrySlots = 11118,
};

// The id as the menus and the desktop carry it, and back.
[[nodiscard]] constexpr int IdValue(CommandId id) { return static_cast<int>(id); }
[[nodiscard]] constexpr CommandId CommandFromValue(int value) { return static_cast<CommandId>(value); }
// Written as its id, as reports and test messages show it.
inline std::ostream& operator<<(std::ostream& out, CommandId id) { return out << IdValue(id); }

// "Number to Test" item of number n (1..35), and the number an item chooses.
[[nodiscard]] constexpr CommandId TestedNumberCommand(int n) {
  return CommandFromValue(IdValue(CommandId::FirstTestedNumber) + n - 1);
}
[[nodiscard]] constexpr std::optional<int> TestedNumberOf(CommandId id) {
  if (id < CommandId::FirstTestedNumber || id > CommandId::LastTestedNumber) return std::nullopt;
  return IdValue(id) - IdValue(CommandId::FirstTestedNumber) + 1;
}

// The "Draws to Test" items in the order of `DrawsToTest` 1..6.
inline constexpr std::array<CommandId, 6> kDrawsToTestItems = {CommandId::TestLast208, CommandId::TestLast104,
                                                               CommandId::TestLast52,  CommandId::TestLast26,
                                                               CommandId::TestLast13,  CommandId::TestAllDraws};
// The chart buttons in the order of `DrawsToTest` 1..5.
inline constexpr std::array<CommandId, 5> kWindowButtons = {CommandId::Window208, CommandId::Window104,
                                                            CommandId::Window52, CommandId::Window26,
                                                            CommandId::Window13};
// The go items in the order of their jumps (100, 200, 500, 1000 draws).
inline constexpr std::array<CommandId, 4> kGoBackItems = {CommandId::GoBack100, CommandId::GoBack200,
                                                          CommandId::GoBack500, CommandId::GoBack1000};
inline constexpr std::array<CommandId, 4> kGoForwardItems = {CommandId::GoForward100, CommandId::GoForward200,
                                                             CommandId::GoForward500, CommandId::GoForward1000};

// Position + 1 of `id` in `family`, or nothing.
template <std::size_t N>
[[nodiscard]] constexpr std::optional<int> ChoiceIn(const std::array<CommandId, N>& family, CommandId id) {
  for (std::size_t i = 0; i < N; ++i)
    if (family[i] == id) return static_cast<int>(i) + 1;
  return std::nullopt;
}

// The date windows' six move buttons.
[[nodiscard]] constexpr bool IsDrawMove(CommandId id) {
  switch (id) {
    case CommandId::OneDrawBack:
    case CommandId::OneDrawAhead:
    case CommandId::EightDrawsBack:
    case CommandId::EightDrawsAhead:
    case CommandId::FirstEnteredDraw:
    case CommandId::LastEnteredDraw: return true;
    default: return false;
  }
}

// The internal commands that run an immediate pass on the active window.
[[nodiscard]] constexpr bool IsRedrawCommand(CommandId id) {
  switch (id) {
    case CommandId::RedrawCalendar:
    case CommandId::RedrawPatternField:
    case CommandId::RedrawSkipTable:
    case CommandId::RedrawEntrySlots: return true;
    default: return false;
  }
}

}  // namespace kelvask
