// The Fairness Report paints without waiting for the pairs test's fair histories: while the
// shared cache's worker is held up, the paint says the figure is being worked out (and the
// verdict does not claim "as chance gives"); once the worker is done, a repaint shows it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/catalog/WindowCatalog.h"
#include "fairness/ChanceSummary.h"
#include "shell/AnalyzerApp.h"
#include "shell/HeadlessHost.h"
#include "statistics/SimulationCache.h"
#include "statistics/backtest/HistoryFairness.h"
#include "tests/WorkerGate.h"

namespace kelvask {
namespace {

struct ReportFixture {
  ReportFixture() : store(DrawHistory::Builtin()), app(store, host, catalog) {
    host.Attach(app);
    app.Start();
  }
  // The texts of one full paint of the active window.
  std::vector<std::string> PaintedTexts() {
    std::vector<std::string> trace, texts;
    TWindow& window = app.ActiveWindow();
    window.Surface().SetTrace(&trace);
    window.PaintPass(PassKind::Paint, true);
    window.Surface().SetTrace(nullptr);
    for (const std::string& line : trace)
      if (line.starts_with("PutText")) texts.push_back(line);
    return texts;
  }

  HistoryStore store;
  HeadlessHost host;
  WindowCatalog catalog;
  TAnalyzerApp app;
};

bool Shows(const std::vector<std::string>& texts, const std::string& part) {
  for (const std::string& text : texts)
    if (text.find(part) != std::string::npos) return true;
  return false;
}

TEST(FairnessReportWindow, PaintsWithoutWaitingThenShowsThePairsFigure) {
  auto& cache = SimulationCache::Shared();
  WorkerGate gate;
  ASSERT_FALSE(cache.Find({"held", 1}, [&gate] {
    gate.Hold();
    return SimulatedExtremes{};
  }));
  gate.WaitUntilHeld();

  ReportFixture f;
  f.host.ChooseMenuItem(*f.app.MainWindow(), CommandId::OpenFairnessReport);
  TWindow& window = f.app.ActiveWindow();
  ASSERT_EQ(window.Title(), "Fairness Report");
  const auto waiting = f.PaintedTexts();
  EXPECT_TRUE(window.AwaitsSimulation());
  EXPECT_TRUE(Shows(waiting, "working out ...")) << "the pairs row shows no working-out text";
  EXPECT_TRUE(Shows(waiting, "Being worked out")) << "the verdict does not say it is being worked out";
  EXPECT_FALSE(Shows(waiting, "As chance gives")) << "the verdict claims chance while a test is missing";
  EXPECT_FALSE(Shows(waiting, "top pair 15 to 20x")) << "the simulated range is there: the paint waited";
  // The exact tests are there at once.
  EXPECT_TRUE(Shows(waiting, "found 38.3 on 34 df"));

  gate.Open();
  for (int i = 0; i < 30000 && cache.Busy(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_FALSE(cache.Busy());
  const auto done = f.PaintedTexts();
  EXPECT_FALSE(window.AwaitsSimulation());
  EXPECT_FALSE(Shows(done, "working out"));
  EXPECT_TRUE(Shows(done, "As chance gives"));
  EXPECT_TRUE(Shows(done, "top pair 15 to 20x"));
  EXPECT_TRUE(Shows(done, "0.4826"));
  // Completed by the repaint, the kept figures are those worked out in one go.
  const FairnessFigures& kept = ProgramChanceSummary().Fairness(f.store.History(), WaitForSimulation::No);
  const FairnessFigures whole = FairnessOfDraws(f.store.History().Archive());
  EXPECT_TRUE(kept.PairsSimulated);
  EXPECT_EQ(kept.Pairs.Statistic, whole.Pairs.Statistic);
  EXPECT_EQ(kept.Pairs.P, whole.Pairs.P);
  EXPECT_EQ(kept.PairMaxBand, whole.PairMaxBand);
  EXPECT_EQ(kept.PairMinBand, whole.PairMinBand);
}

}  // namespace
}  // namespace kelvask
