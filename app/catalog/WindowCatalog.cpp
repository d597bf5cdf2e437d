/*
 * Binds the program's views to the windows that show them, in one table built at compile time. A
 * row ties a view to its owner view, the command that opens it, its button if it has one, caption,
 * menu, help commands, scene name and a factory. The factories are instances of one template, so
 * the table can create a window without its users knowing the class. A row's position must equal
 * its view's value, which a static_assert enforces, and the constructor then hands the finished
 * table to the base class.
 */
#include "app/catalog/WindowCatalog.h"

#include <array>

#include "analyses/ConjunctionWindow.h"
#include "analyses/FrequencyWindow.h"
#include "analyses/OverdueWindow.h"
#include "analyses/PatternsWindow.h"
#include "analyses/RandomWindow.h"
#include "analyses/RegressionWindow.h"
#include "analyses/SkippingWindow.h"
#include "archive/ChangeHistoryWindow.h"
#include "archive/ChartDateWindow.h"
#include "archive/EntryDateWindow.h"
#include "archive/EntryWindow.h"
#include "archive/FreqChartWindow.h"
#include "archive/ImportPreviewWindow.h"
#include "archive/TrendDateWindow.h"
#include "archive/TrendGraphWindow.h"
#include "fairness/FairnessReportWindow.h"
#include "fairness/WalkForwardWindow.h"

namespace kelvask {
namespace {

// Each instance has the same signature, so its address fits the factory field of a row whatever
// the window class. A class named in the table must therefore offer a constructor taking the
// application, the owner and the row. The main window's row holds nullptr instead, so code that
// calls a row's factory has to leave that row out.
template <class Window>
std::unique_ptr<TWindow> Make(TAnalyzerApp& app, TWindow& owner, const WindowRow& row) {
  // The returned pointer converts to the base type, which compiles only while Window derives from
  // TWindow. Ownership passes to the caller.
  return std::make_unique<Window>(app, owner, row);
}

using C = CommandId;

// In the order of the views. A main-window button is placed by its row; the main window
// creates them in Tab order (see MainWindow.cpp).
constexpr std::array kRows = {
    WindowRow{View::Main, View::Main, C::None, {}, "Kelvask", "menum", C::None, C::About, "main", nullptr},
    WindowRow{View::Frequency, View::Main, C::OpenFrequency, {"Frequency Analyses", 10, 260, 229, 35},
              "Frequency Analyzer", "menu1", C::FrequencyHelp, C::FrequencyHelp, "frequency",
              &Make<TFrequencyWindow>},
    WindowRow{View::Regression, View::Main, C::OpenRegression, {"Regression Analyses", 30, 295, 229, 35},
              "Regression Analyzer", "menu2", C::RegressionHelp, C::RegressionHelp, "regression",
              &Make<TRegressionWindow>},
    WindowRow{View::Conjunction, View::Main, C::OpenConjunction, {"Conjunction Analyses", 50, 330, 229, 35},
              "Conjunction Analyzer", "menu3", C::ConjunctionHelp, C::ConjunctionHelp, "conjunction",
              &Make<TConjunctionWindow>},
    WindowRow{View::Overdue, View::Main, C::OpenOverdue, {"'OVERDUE' Chart", 70, 365, 229, 35}, "'OVERDUE' Chart",
              "menu4", C::OverdueHelp, C::OverdueHelp, "overdue", &Make<TOverdueWindow>},
    WindowRow{View::ChartDate, View::Main, C::OpenChartDate, {"Frequency Chart", 90, 400, 229, 35},
              "Frequency Chart - Select Date", "menu5", C::FrequencyChartHelp, C::ChartDateHelp, "chartdate",
              &Make<TChartDateWindow>},
    WindowRow{View::Patterns, View::Main, C::OpenPatterns, {"Patterns", 399, 260, 229, 35}, "Patterns", "menu6",
              C::PatternsHelp, C::PatternsHelp, "patterns", &Make<TPatternsWindow>},
    WindowRow{View::EntryDate, View::Main, C::OpenEntryDate, {"Enter New or Change Old Data", 339, 365, 229, 35},
              "Enter New or Change Old Data - Select Date", "menu7", C::EntryHelp, C::EntryDateHelp, "entrydate",
              &Make<TEntryDateWindow>},
    WindowRow{View::TrendDate, View::Main, C::OpenTrendDate, {"Archives and Trend Analyses", 359, 330, 229, 35},
              "Archives - Trend Graph Select Date", "menu8", C::ArchivesHelp, C::TrendDateHelp, "trenddate",
              &Make<TTrendDateWindow>},
    WindowRow{View::Skipping, View::Main, C::OpenSkipping, {"Skipping Habit Table", 379, 295, 229, 35},
              "Skipping Habit Table", "menu9", C::SkippingHelp, C::SkippingHelp, "skipping", &Make<TSkippingWindow>},
    WindowRow{View::Random, View::Main, C::OpenRandom, {"Random Generator", 319, 400, 229, 35},
              "Random Numbers Generator", "menu0", C::RandomHelp, C::RandomHelp, "random", &Make<TRandomWindow>},
    WindowRow{View::FreqChart, View::ChartDate, C::OpenSubWindow, {}, "Frequency Chart", "menu_1", C::None,
              C::FreqChartHelp, "freqchart", &Make<TFreqChartWindow>},
    WindowRow{View::TrendGraph, View::TrendDate, C::OpenSubWindow, {}, "Trend Graph", "menu_2", C::None,
              C::TrendGraphHelp, "trend", &Make<TTrendGraphWindow>},
    WindowRow{View::Entry, View::EntryDate, C::OpenSubWindow, {}, "Enter New Data", "menu_3", C::None,
              C::EntryWindowHelp, "entry", &Make<TEntryWindow>},
    // Opened from the File menu once a file is chosen and checked; no button of its own.
    WindowRow{View::ImportPreview, View::Main, C::ShowImportPreview, {}, "Import Results", "menu_4", C::None,
              C::ImportPreviewHelp,
              "importpreview", &Make<TImportPreviewWindow>},
    // Opened by the main window's Edit menu, not by a button; it keeps out of the Help popup.
    WindowRow{View::ChangeHistory, View::Main, C::OpenChangeHistory, {}, "Change History", "menu_ch", C::None,
              C::ChangeHistoryHelp, "changehistory", &Make<TChangeHistoryWindow>},
    // Opened from the main window's Chance popup; no button of the main window.
    WindowRow{View::FairnessReport, View::Main, C::OpenFairnessReport, {}, "Fairness Report", "menuf", C::None,
              C::FairnessReportHelp, "fairness", &Make<TFairnessReportWindow>},
    WindowRow{View::WalkForward, View::Main, C::OpenWalkForward, {}, "Walk-Forward Test", "menuw", C::None,
              C::WalkForwardHelp, "walkforward", &Make<TWalkForwardWindow>},
};

// Every view has its row, in the order of the views (a new view needs its row and kViewCount).
constexpr bool RowsInViewOrder() {
  // Compares position with view value: the row at index 0 must show the view of value 0, the next
  // one value 1, and so on. If the Frequency and Regression rows were swapped, the loop would
  // return false at index 1.
  for (std::size_t i = 0; i < kRows.size(); ++i)
    if (ViewValue(kRows[i].Shows) != static_cast<int>(i)) return false;
  // The loop alone can't notice a view added at the end without a row, because the existing rows
  // would still match their positions. Comparing the sizes catches it: with 18 rows here,
  // kViewCount has to be 18.
  return kRows.size() == static_cast<std::size_t>(kViewCount);
}
// A misplaced, doubled or forgotten row stops the build here, so nothing has to be checked when
// the program runs.
static_assert(RowsInViewOrder(), "the window table holds one row per view, in the order of the views");

}  // namespace

// The rows are constants with static storage, so they are ready before any constructor runs and
// last as long as the program. Several catalogs can be built from them.
WindowCatalog::WindowCatalog() : WindowTable(kRows) {}

}  // namespace kelvask
