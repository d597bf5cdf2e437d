#include "app/catalog/WindowCatalog.h"

#include "analyses/ConjunctionWindow.h"
#include "analyses/FrequencyWindow.h"
#include "analyses/OverdueWindow.h"
#include "analyses/PatternsWindow.h"
#include "analyses/RandomWindow.h"
#include "analyses/RegressionWindow.h"
#include "analyses/SkippingWindow.h"
#include "archive/ChartDateWindow.h"
#include "archive/EntryDateWindow.h"
#include "archive/EntryWindow.h"
#include "archive/FreqChartWindow.h"
#include "archive/TrendDateWindow.h"
#include "archive/TrendGraphWindow.h"

namespace kelvask {

std::unique_ptr<TWindow> WindowCatalog::Create(int viewState, TAnalyzerApp& app, TWindow& owner) {
  switch (viewState) {
    case 1: return std::make_unique<TFrequencyWindow>(app, owner, "Frequency Analyzer");
    case 2: return std::make_unique<TRegressionWindow>(app, owner, "Regression Analyzer");
    case 3: return std::make_unique<TConjunctionWindow>(app, owner, "Conjunction Analyzer");
    case 4: return std::make_unique<TOverdueWindow>(app, owner, "'OVERDUE' Chart");
    case 5: return std::make_unique<TChartDateWindow>(app, owner, "Frequency Chart - Select Date");
    case 6: return std::make_unique<TPatternsWindow>(app, owner, "Patterns");
    case 7: return std::make_unique<TEntryDateWindow>(app, owner, "Enter New or Change Old Data - Select Date");
    case 8: return std::make_unique<TTrendDateWindow>(app, owner, "Archives - Trend Graph Select Date");
    case 9: return std::make_unique<TSkippingWindow>(app, owner, "Skipping Habit Table");
    case 10: return std::make_unique<TRandomWindow>(app, owner, "Random Numbers Generator");
    case 11: return std::make_unique<TFreqChartWindow>(app, owner, "Frequency Chart");
    case 12: return std::make_unique<TTrendGraphWindow>(app, owner, "Trend Graph");
    case 13: return std::make_unique<TEntryWindow>(app, owner, "Enter New Data");
    default: return nullptr;
  }
}

}  // namespace kelvask
