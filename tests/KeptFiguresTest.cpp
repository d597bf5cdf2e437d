// Windows keep what they draw between paints (charts/KeptFigures.h): a window kept open across
// a stored change or a new selection must paint exactly what the same window opened afresh
// over the changed history paints, and the change must show; a simulated range that comes in
// after a paint shows at the next one; the change history lists this program's changes and,
// from its opening on, another program's.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <utility>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "history/StoredHistory.h"
#include "statistics/SimulationCache.h"
#include "support/ArchiveHistories.h"
#include "support/ShellFixture.h"
#include "tests/HandMadeHistory.h"
#include "tests/TempFolder.h"

namespace kelvask {
namespace {

// A paint never waits for simulated figures: paint until the window has every one (the
// analysis windows' chance reference asks the shared cache, which is busy until it has them).
void Settle(TWindow& window) {
  window.PaintPass(PassKind::Paint, true);
  while (window.AwaitsSimulation() || SimulationCache::Shared().Busy()) {
    while (SimulationCache::Shared().Busy()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    window.PaintPass(PassKind::Paint, true);
  }
}

std::vector<std::string> TraceOfPaint(TWindow& window) {
  Settle(window);
  std::vector<std::string> trace;
  window.Surface().SetTrace(&trace);
  window.PaintPass(PassKind::Paint, true);
  window.Surface().SetTrace(nullptr);
  return trace;
}

using Selection = std::function<void(SelectionState&)>;

// Each opener gives the selection, when there is one, just before the window under test
// opens, so that its very first paint is of that selection.
void Give(ShellFixture& f, const Selection& select) {
  if (select) select(f.app.State);
}

TWindow& OpenFromMain(ShellFixture& f, CommandId button, const Selection& select) {
  Give(f, select);
  return f.OpenFromMain(button);
}

TWindow& OpenSubWindowOf(ShellFixture& f, CommandId dateWindow, const Selection& select) {
  TWindow& date = f.OpenFromMain(dateWindow);
  Give(f, select);
  f.host.ClickButton(date, CommandId::OpenSubWindow);
  return f.Active();
}

TWindow& OpenByMenu(ShellFixture& f, CommandId item, const Selection& select = nullptr) {
  Give(f, select);
  f.host.ChooseMenuItem(f.Main(), item);
  return f.Active();
}

using Opener = std::function<TWindow&(ShellFixture&, const Selection&)>;

Opener FromMain(CommandId button) {
  return [button](ShellFixture& f, const Selection& s) -> TWindow& { return OpenFromMain(f, button, s); };
}
Opener SubWindowOf(CommandId dateWindow) {
  return [dateWindow](ShellFixture& f, const Selection& s) -> TWindow& { return OpenSubWindowOf(f, dateWindow, s); };
}
// With "Show What Chance Gives" on, as the Chance menu leaves it for every later window.
Opener WithChance(Opener open) {
  return [open](ShellFixture& f, const Selection& s) -> TWindow& {
    f.app.State.ShowChance = true;
    return open(f, s);
  };
}
Opener WithChanceFromMain(CommandId button) { return WithChance(FromMain(button)); }
Opener ByMenu(CommandId item) {
  return [item](ShellFixture& f, const Selection& s) -> TWindow& { return OpenByMenu(f, item, s); };
}

struct Change {
  const char* Name;
  Opener Open;
  // A stored change (over the kept window's program only; the fresh one starts from its result).
  std::function<void(HistoryStore&)> Commit = nullptr;
  // A new selection: the kept window's program takes it while the window is open.
  Selection Select = nullptr;
  // For a selection the window resets as it opens (its window of draws): the fresh program's
  // window opens showing this other selection and then takes `Select`, so that its picture of
  // `Select` is worked out anew whatever it kept from its first paint.
  Selection FreshFirst = nullptr;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.Name; }

// The newest built-in draw is 8 15 16 23 25: the correction takes 8 out and puts 1 in.
void CorrectNewest(HistoryStore& store) { ASSERT_TRUE(store.CommitDraw(kRingSize, MakeDraw(1, 15, 16, 23, 25)).Stored); }
void AppendDraw(HistoryStore& store) { ASSERT_TRUE(store.CommitDraw(kRecentRows, MakeDraw(1, 8, 17, 22, 31)).Stored); }

const Change kChanges[] = {
    {"RegressionAfterACorrection", FromMain(CommandId::OpenRegression), CorrectNewest},
    {"RegressionAfterANewDraw", FromMain(CommandId::OpenRegression), AppendDraw},
    {"RegressionOfAnotherNumber", FromMain(CommandId::OpenRegression), nullptr,
     [](SelectionState& s) { s.TestedNumber = 17; }},
    {"ConjunctionAfterACorrection", FromMain(CommandId::OpenConjunction), CorrectNewest},
    {"ConjunctionOfAnotherWindow", FromMain(CommandId::OpenConjunction), nullptr,
     [](SelectionState& s) { s.DrawsToTest = 4; }, [](SelectionState& s) { s.TestedNumber = 2; }},
    {"ConjunctionOfAnotherNumber", FromMain(CommandId::OpenConjunction), nullptr,
     [](SelectionState& s) { s.TestedNumber = 8; }},
    {"OverdueAfterACorrection", FromMain(CommandId::OpenOverdue), CorrectNewest},
    {"TrendGraphAfterACorrection", SubWindowOf(CommandId::OpenTrendDate), CorrectNewest},
    {"TrendGraphOfAnotherNumber", SubWindowOf(CommandId::OpenTrendDate), nullptr,
     [](SelectionState& s) { s.TestedNumber = 23; }},
    {"TrendGraphFromAnotherDraw", SubWindowOf(CommandId::OpenTrendDate), nullptr,
     [](SelectionState& s) { s.SelectedDraw = 300; }},
    {"FreqChartAfterACorrection", SubWindowOf(CommandId::OpenChartDate), CorrectNewest},
    {"FreqChartToAnotherDraw", SubWindowOf(CommandId::OpenChartDate), nullptr,
     [](SelectionState& s) { s.SelectedDraw = 100; }},
    {"RegressionChanceAfterACorrection", WithChanceFromMain(CommandId::OpenRegression), CorrectNewest},
    {"RegressionChanceOfAnotherNumber", WithChanceFromMain(CommandId::OpenRegression), nullptr,
     [](SelectionState& s) { s.TestedNumber = 8; }},
    {"ConjunctionChanceAfterACorrection", WithChanceFromMain(CommandId::OpenConjunction), CorrectNewest},
    {"ConjunctionChanceOfAnotherWindow", WithChanceFromMain(CommandId::OpenConjunction), nullptr,
     [](SelectionState& s) { s.DrawsToTest = 3; }, [](SelectionState& s) { s.TestedNumber = 2; }},
    {"ConjunctionChanceOfAnotherNumber", WithChanceFromMain(CommandId::OpenConjunction), nullptr,
     [](SelectionState& s) { s.TestedNumber = 30; }},
    {"OverdueChanceAfterACorrection", WithChanceFromMain(CommandId::OpenOverdue), CorrectNewest},
    {"TrendGraphChanceAfterACorrection", WithChance(SubWindowOf(CommandId::OpenTrendDate)), CorrectNewest},
    {"TrendGraphChanceOfAnotherNumber", WithChance(SubWindowOf(CommandId::OpenTrendDate)), nullptr,
     [](SelectionState& s) { s.TestedNumber = 23; }},
    {"TrendGraphChanceFromAnotherDraw", WithChance(SubWindowOf(CommandId::OpenTrendDate)), nullptr,
     [](SelectionState& s) { s.SelectedDraw = 300; }},
    {"FreqChartChanceAfterACorrection", WithChance(SubWindowOf(CommandId::OpenChartDate)), CorrectNewest},
    {"FreqChartChanceToAnotherDraw", WithChance(SubWindowOf(CommandId::OpenChartDate)), nullptr,
     [](SelectionState& s) { s.SelectedDraw = 150; }},
    {"SkippingChanceAfterACorrection", WithChanceFromMain(CommandId::OpenSkipping), CorrectNewest},
    {"SkippingChanceOfAnotherNumber", WithChanceFromMain(CommandId::OpenSkipping), nullptr,
     [](SelectionState& s) { s.TestedNumber = 8; }},
    {"SkippingChanceOfAnotherWindow", WithChanceFromMain(CommandId::OpenSkipping), nullptr,
     [](SelectionState& s) { s.DrawsToTest = 6; }, [](SelectionState& s) { s.TestedNumber = 2; }},
    {"WalkForwardAfterANewDraw", ByMenu(CommandId::OpenWalkForward), AppendDraw},
    {"FairnessReportAfterANewDraw", ByMenu(CommandId::OpenFairnessReport), AppendDraw},
};

class KeptFigures : public ::testing::TestWithParam<Change> {};

TEST_P(KeptFigures, AWindowKeptOpenPaintsWhatAFreshOnePaints) {
  const Change& change = GetParam();
  ShellFixture kept;
  TWindow& window = change.Open(kept, nullptr);
  const std::vector<std::string> before = TraceOfPaint(window);
  if (change.Commit) change.Commit(kept.store);
  if (change.Select) change.Select(kept.app.State);
  const std::vector<std::string> after = TraceOfPaint(window);
  ASSERT_NE(after, before) << "the change does not show in the picture, so it tests nothing";

  ShellFixture fresh(HistoryOf(kept.store.History().Archive()));
  TWindow& freshWindow = change.Open(fresh, change.FreshFirst ? change.FreshFirst : change.Select);
  if (change.FreshFirst) {
    TraceOfPaint(freshWindow);
    fresh.app.State.TestedNumber = kept.app.State.TestedNumber;
    change.Select(fresh.app.State);
  }
  EXPECT_EQ(after, TraceOfPaint(freshWindow));
  EXPECT_EQ(window.Surface().Pixels(), freshWindow.Surface().Pixels());
}

INSTANTIATE_TEST_SUITE_P(Windows, KeptFigures, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& c) { return std::string(c.param.Name); });

// A fair machine's twin of the history is another history: every kept figure gives way to it.
TEST(KeptFigures, AWindowKeptOpenShowsTheFairMachineAsAFreshOneDoes) {
  const std::pair<const char*, Opener> windows[] = {
      {"regression", FromMain(CommandId::OpenRegression)},
      {"conjunction", FromMain(CommandId::OpenConjunction)},
      {"overdue", FromMain(CommandId::OpenOverdue)},
      {"trend graph", SubWindowOf(CommandId::OpenTrendDate)},
      {"trend graph with what chance gives", WithChance(SubWindowOf(CommandId::OpenTrendDate))},
      {"frequency chart", SubWindowOf(CommandId::OpenChartDate)},
      {"walk-forward test", ByMenu(CommandId::OpenWalkForward)},
  };
  for (const auto& [name, open] : windows) {
    SCOPED_TRACE(name);
    ShellFixture kept;
    TWindow& window = open(kept, nullptr);
    const std::vector<std::string> stored = TraceOfPaint(window);
    kept.app.ShowFairMachine(true);
    const std::vector<std::string> twin = TraceOfPaint(window);
    EXPECT_NE(twin, stored);
    ShellFixture fresh;
    fresh.app.ShowFairMachine(true);
    EXPECT_EQ(twin, TraceOfPaint(open(fresh, nullptr)));
  }
}

class KeptJournal : public TempFolderTest {
 protected:
  KeptJournal() : TempFolderTest("kelvask-kept-") {}
  StoredHistory Open(const std::string& name = "history.sqlite") {
    auto stored = OpenStoredHistory((root / name).string());
    EXPECT_EQ(stored.Problem, "");
    return stored;
  }
  static bool Lists(const std::vector<std::string>& trace, const std::string& text) {
    for (const std::string& line : trace)
      if (line.starts_with("PutText") && line.find(text) != std::string::npos) return true;
    return false;
  }
};

// The change history reads the journal at its first paint and again once the history's
// version changed: with this program's changes, and with another program's, which the
// program takes in as any window opens. Every case ends in the window that shows it.
TEST_F(KeptJournal, TheChangeHistoryShowsEveryChangeStoredInTheFile) {
  struct Case {
    const char* Name;
    bool ReopenAfter;  // close and reopen the window after the change
    bool OtherProgram;
  };
  const Case cases[] = {
      {"this program's change shows at the open window's next paint", false, false},
      {"another program's change shows when the window opens again", true, true},
      {"this program's change shows when the window opens again", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string file = std::string("history-") + std::to_string(&c - cases) + ".sqlite";
    auto stored = Open(file);
    ShellFixture s(*stored.Store);
    TWindow* window = &OpenByMenu(s, CommandId::OpenChangeHistory);
    ASSERT_EQ(s.app.State.ViewState, View::ChangeHistory);
    EXPECT_TRUE(Lists(TraceOfPaint(*window), "No change yet"));
    EXPECT_TRUE(Lists(TraceOfPaint(*window), "No change yet"));  // a repeated paint draws the same

    for (int change = 1; change <= 2; ++change) {
      const DrawRecord draw = MakeDraw(change, 9, 17, 22, 31);
      if (c.OtherProgram) {
        auto other = Open(file);
        other.Store->SetProgram("kelvask-tool");
        ASSERT_TRUE(other.Store->CommitDraw(kRecentRows, draw).Stored);
      } else {
        ASSERT_TRUE(stored.Store->CommitDraw(kRecentRows, draw).Stored);
      }
      if (c.ReopenAfter) {
        s.host.ClickButton(*window, CommandId::Exit);
        ASSERT_EQ(s.app.State.ViewState, View::Main);
        window = &OpenByMenu(s, CommandId::OpenChangeHistory);
      }
      const std::vector<std::string> shown = TraceOfPaint(*window);
      EXPECT_TRUE(Lists(shown, change == 1 ? "1 change kept" : "2 changes kept")) << "after change " << change;
      EXPECT_EQ(Lists(shown, "kelvask-tool"), c.OtherProgram);
    }
  }
}

}  // namespace
}  // namespace kelvask
