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

std::unique_ptr<TWindow> WindowCatalog::Create(View view, TAnalyzerApp& app, TWindow& owner) {
  switch (view) {
    case View::Frequency: return std::make_unique<TFrequencyWindow>(app, owner, "Frequency Analyzer");
    case View::Regression: return std::make_unique<TRegressionWindow>(app, owner, "Regression Analyzer");
    case View::Conjunction: return std::make_unique<TConjunctionWindow>(app, owner, "Conjunction Analyzer");
    case View::Overdue: return std::make_unique<TOverdueWindow>(app, owner, "'OVERDUE' Chart");
    case View::ChartDate: return std::make_unique<TChartDateWindow>(app, owner, "Frequency Chart - Select Date");
    case View::Patterns: return std::make_unique<TPatternsWindow>(app, owner, "Patterns");
    case View::EntryDate: return std::make_unique<TEntryDateWindow>(app, owner, "Enter New or Change Old Data - Select Date");
    case View::TrendDate: return std::make_unique<TTrendDateWindow>(app, owner, "Archives - Trend Graph Select Date");
    case View::Skipping: return std::make_unique<TSkippingWindow>(app, owner, "Skipping Habit Table");
    case View::Random: return std::make_unique<TRandomWindow>(app, owner, "Random Numbers Generator");
    case View::FreqChart: return std::make_unique<TFreqChartWindow>(app, owner, "Frequency Chart");
    case View::TrendGraph: return std::make_unique<TTrendGraphWindow>(app, owner, "Trend Graph");
    case View::Entry: return std::make_unique<TEntryWindow>(app, owner, "Enter New Data");
    default: return nullptr;
  }
}

}  // namespace kelvask
