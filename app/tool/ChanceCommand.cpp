// kelvask-tool chance: what a fair machine gives beside each view's figures, over the stored
// history, in words (each figure with a plain verdict) or as JSON.

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/RecentChance.h"
#include "analyses/SkipCounts.h"
#include "app/tool/Commands.h"
#include "app/tool/HistoryChoice.h"
#include "app/tool/WholeNumber.h"
#include "archive/ArchiveChance.h"
#include "archive/TrendFigures.h"
#include "statistics/Fairness.h"
#include "statistics/backtest/HistoryFairness.h"
#include "statistics/MatchChance.h"

namespace kelvask {
namespace {

using nlohmann::json;

// The options after parsing. An empty Window or an empty optional means the option was not given;
// Refused relies on that to tell an absent option from one typed with its default value, so
// defaults are filled in later, by the views.
struct ChanceArgs {
  std::string View, Window;
  std::optional<int> Number, Draw, From;
  bool Json = false;
  std::string History;
};

// The options as typed; their numbers are parsed by ParseWhole, as render parses them.
struct ChanceText {
  std::string View, Window;
  std::optional<std::string> Number, Draw, From;
  bool Json = false;
  std::string History;
};

// Copies the text options and parses the three numbers in turn. The && chain stops at the first
// one that fails, so error describes that option and false is returned.
bool ParseChanceArgs(const ChanceText& text, ChanceArgs& args, std::string& error) {
  args.View = text.View;
  args.Window = text.Window;
  args.Json = text.Json;
  args.History = text.History;
  return ParseWhole(text.Number, "--number", args.Number, error) && ParseWhole(text.Draw, "--draw", args.Draw, error) &&
         ParseWhole(text.From, "--from", args.From, error);
}

// What one view printed: its JSON object and its lines in words.
struct ChanceReport {
  json Fields = json::object();
  std::vector<std::string> Lines;
};

// Formats with a fixed number of decimals, rounded: 29.714 gives "29.7" with the default of one.
// Text longer than the buffer is cut by snprintf, not overrun.
std::string Figure(double v, int decimals = 1) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

std::string PText(double p) {
  // Below the fourth decimal a bound is printed instead of the value, so 0.00003 reads "p <
  // 0.0001" and not as a row of zeros.
  if (p < 0.0001) return "p < 0.0001";
  return "p = " + PValueText(p, 4);
}

// Fields the view has no figure for are null, so every view gives the same fields.
void SetNull(ChanceReport& report, std::initializer_list<const char*> keys) {
  // Assigning through the key creates the field or overwrites it, so a key set to null here must
  // get its real value afterwards, not before.
  for (const char* key : keys) report.Fields[key] = nullptr;
}

// A band becomes a two-element array, low end first, and a missing one becomes JSON null, so the
// key is present either way.
json BandJson(const std::optional<ChanceBand>& band) {
  if (!band) return nullptr;
  return json::array({band->Lo, band->Hi});
}

// No decimals by default, which suits bands of counts; views whose figures are scores or slopes
// pass 2 or 3.
std::string BandText(const ChanceBand& band, int decimals = 0) {
  return Figure(band.Lo, decimals) + " to " + Figure(band.Hi, decimals);
}

// The wording "1 in 20" is the 5% left outside a 95% band, so pass only 95% bands here.
std::string InBandVerdict(const ChanceBand& band, double observed) {
  return band.Holds(observed) ? "as chance gives" : "rarer than 1 in 20 under chance";
}

// Writes one test both ways, as the fields statistic, df and p and as a line in words. A missing
// test still sets the three fields, to null, and says so in words. Calling it twice on one report
// would overwrite the first test's fields.
void AddTest(ChanceReport& report, const std::optional<ChanceTest>& test, const std::string& what) {
  if (!test) {
    SetNull(report, {"statistic", "df", "p"});
    report.Lines.push_back(what + ": too few draws to test");
    return;
  }
  report.Fields["statistic"] = test->Statistic;
  // Both arms are wrapped in json because the conditional operator needs a common type. A test
  // without degrees of freedom, such as a simulated one, gives null here and is left out of the
  // words below.
  report.Fields["df"] = test->Df ? json(*test->Df) : json(nullptr);
  report.Fields["p"] = test->P;
  std::string line = what + ": statistic " + Figure(test->Statistic, 2);
  if (test->Df) line += ", " + std::to_string(*test->Df) + " degrees of freedom";
  report.Lines.push_back(line + ", " + PText(test->P) + ": " + ChanceVerdict(test->P));
}

// The frequency-type figures shared by frequency, freqchart and conjunction.
void AddCountFields(ChanceReport& report, const ChanceFigure& figure) {
  report.Fields["expected"] = figure.Expected;
  report.Fields["band"] = BandJson(figure.Band);
  report.Fields["max_band"] = BandJson(figure.MaxBand);
  report.Fields["min_band"] = BandJson(figure.MinBand);
}

// Sets the count fields and adds the lines in words. highest and lowest are the observed extremes,
// each judged against its own band; one and all are the nouns for the text, such as "one partner"
// and "34 partners".
void AddCounts(ChanceReport& report, const ChanceFigure& figure, int highest, int lowest, const std::string& one,
               const std::string& all) {
  AddCountFields(report, figure);
  report.Lines.push_back("expected count of " + one + ": " + Figure(figure.Expected));
  report.Lines.push_back("central 95% of " + one + "'s count: " + BandText(figure.Band));
  // MinBand is read on the strength of this check alone, so a figure must carry both bands or
  // neither.
  if (figure.MaxBand) {
    report.Lines.push_back("the most drawn of the " + all + ": " + std::to_string(highest) + "; 95% of fair histories give " +
                           BandText(*figure.MaxBand) + ": " + InBandVerdict(*figure.MaxBand, highest));
    report.Lines.push_back("the least drawn of the " + all + ": " + std::to_string(lowest) + "; 95% of fair histories give " +
                           BandText(*figure.MinBand) + ": " + InBandVerdict(*figure.MinBand, lowest));
  }
  AddTest(report, figure.Test, "the counts of all " + all + " together (adjusted Pearson)");
}

// Turns the typed window into its index, not into a number of draws: "52" gives 3, and an empty
// text gives 1, the 208-draw window. The index is both stored in drawsToTest and returned; 0 means
// failure, which callers test with !, and then only error is set.
int WindowDraws(const std::string& window, bool allowAll, int& drawsToTest, std::string& error) {
  // These indexes must agree with WindowLength, which the regression and skipping views look up
  // with the same value.
  static const std::map<std::string, int> kWindows = {{"208", 1}, {"104", 2}, {"52", 3}, {"26", 4}, {"13", 5}};
  if (window.empty()) return drawsToTest = 1;
  // Index 6 stands for the whole history and is given only when the view allows it; otherwise
  // "all" falls through to the lookup and is refused.
  if (allowAll && window == "all") return drawsToTest = 6;
  const auto found = kWindows.find(window);
  if (found == kWindows.end()) {
    error = std::string("--window must be 208, 104, 52, 26, 13") + (allowAll ? " or all" : "") + ", not '" + window + "'";
    return 0;
  }
  return drawsToTest = found->second;
}

// One row of the view table. Run fills the report and returns true, or sets error and returns
// false, which Chance turns into exit status 2. Takes is both shown in messages and matched word
// by word in Refused, so its options must be separated by single spaces.
struct ChanceView {
  std::string Name, Takes;  // the options it takes, e.g. "--window --number"
  std::function<bool(const DrawHistory&, const ChanceArgs&, ChanceReport&, std::string&)> Run;
};

// Fills in number 1 when none was given, then checks the range of the 5-of-35 game. On failure
// number already holds the refused value, so callers must stop when this returns false.
bool NumberOf(const ChanceArgs& args, int& number, std::string& error) {
  number = args.Number.value_or(1);
  if (number >= 1 && number <= 35) return true;
  error = "--number must be 1..35, not " + std::to_string(number);
  return false;
}

// Builds the table on first use and keeps it for the rest of the program, so the pointer Chance
// takes to a row stays valid. The order of the rows is the order of the names in the help and in
// the unknown-view message.
const std::vector<ChanceView>& ChanceViews() {
  static const std::vector<ChanceView> views = {
      {"frequency", "--window",
       [](const DrawHistory& h, const ChanceArgs& a, ChanceReport& r, std::string& error) {
         int w = 0;
         if (!WindowDraws(a.Window, false, w, error)) return false;
         // The report is printed once and the program ends, so the call asks to wait for the
         // simulated figures.
         const auto ref = FrequencyViewChance(h, w, WaitForSimulation::Yes);
         r.Fields["draws"] = ref.Draws;
         r.Lines.push_back("frequency, the past " + std::to_string(ref.Draws) + " draws");
         AddCounts(r, ref.Figure, ref.Highest, ref.Lowest, "one number", "35 numbers");
         return true;
       }},
      {"freqchart", "--draw",
       [](const DrawHistory& h, const ChanceArgs& a, ChanceReport& r, std::string& error) {
         // The newest draw has index TotalDraws() - 1, as indexes start at 0. An empty history
         // gives -1 here and is refused by the next check.
         const int last = a.Draw.value_or(h.TotalDraws() - 1);
         if (last < 0 || last >= h.TotalDraws()) {
           error = "--draw must be 0.." + std::to_string(h.TotalDraws() - 1) + ", not " + std::to_string(last);
           return false;
         }
         const auto ref = FreqChartViewChance(h, last, WaitForSimulation::Yes);
         r.Fields["draws"] = ref.Draws;
         r.Lines.push_back("frequency chart, draws 0 to " + std::to_string(last) + " (" + std::to_string(ref.Draws) + " draws)");
         AddCounts(r, ref.Figure, ref.Highest, ref.Lowest, "one number", "35 numbers");
         return true;
       }},
      {"conjunction", "--window --number",
       [](const DrawHistory& h, const ChanceArgs& a, ChanceReport& r, std::string& error) {
         int w = 0, number = 0;
         // The window is checked first, and a bad one ends the check there, so error holds one
         // message even when both options are wrong.
         if (!WindowDraws(a.Window, false, w, error) || !NumberOf(a, number, error)) return false;
         const auto ref = ConjunctionViewChance(h, w, number, WaitForSimulation::Yes);
         r.Fields["draws"] = ref.Draws;
         r.Fields["number"] = ref.Number;
         r.Fields["drawn"] = ref.Drawn;
         r.Lines.push_back("conjunction of " + std::to_string(number) + ", the past " + std::to_string(ref.Draws) +
                           " draws, drawn " + std::to_string(ref.Drawn) + " times");
         if (ref.Drawn == 0) {
           // No partners at all: in words, bands of nothing and a test of nothing would mislead.
           AddCountFields(r, ref.Figure);
           // The JSON keeps its test figures even for a number never drawn; only the words are
           // replaced. This needs a Test with a Df in the figure for zero appearances too.
           r.Fields["statistic"] = ref.Figure.Test->Statistic;
           r.Fields["df"] = *ref.Figure.Test->Df;
           r.Fields["p"] = ref.Figure.Test->P;
           r.Lines.push_back(std::to_string(number) + " was not drawn in these draws: it has no partners to test");
           return true;
         }
         AddCounts(r, ref.Figure, ref.Highest, ref.Lowest, "one partner", "34 partners");
         return true;
       }},
      {"regression", "--window --number",
       [](const DrawHistory& h, const ChanceArgs& a, ChanceReport& r, std::string& error) {
         int w = 0, number = 0;
         if (!WindowDraws(a.Window, false, w, error) || !NumberOf(a, number, error)) return false;
         // Covers all the windows in one call. The words list five of them whatever --window says;
         // the option only picks which one fills the top-level fields further down.
         const auto ref = RegressionViewChance(h, number);
         r.Fields["number"] = number;
         r.Lines.push_back("regression of " + std::to_string(number) + ": the slope against appearances placed at random");
         json windows = json::array();
         // Runs over the same indexes that WindowDraws returns for 208 down to 13 draws, so v = 3
         // is the 52-draw window.
         for (int v = 1; v <= 5; ++v) {
           const auto& f = ref.Windows[static_cast<std::size_t>(v)];
           const int draws = WindowLength[static_cast<std::size_t>(v)];
           windows.push_back({{"draws", draws}, {"band", BandJson(f.FactorBand)}, {"statistic", f.Test.Statistic},
                              {"p", f.Test.P}});
           const int k = ref.Appearances[static_cast<std::size_t>(v)];
           // A number in none or all of the draws gives a constant series, whose slope has nothing
           // to test. Only the words skip it: its JSON row was added above.
           if (k == 0 || k == draws) {
             r.Lines.push_back("past " + std::to_string(draws) + " draws: the number is in " + (k == 0 ? "none" : "all") +
                               " of them, no slope to test");
             continue;
           }
           r.Lines.push_back("past " + std::to_string(draws) + " draws: Reg.Factor 95% band " + BandText(f.FactorBand, 2) +
                             ", z " + Figure(f.Test.Statistic, 2) + ", " + PText(f.Test.P) + ": " + ChanceVerdict(f.Test.P));
         }
         const auto& chosen = ref.Windows[static_cast<std::size_t>(w)];
         r.Fields["draws"] = WindowLength[static_cast<std::size_t>(w)];
         // Under chance the slope has no direction, so its expected value is zero.
         r.Fields["expected"] = 0.0;
         r.Fields["band"] = BandJson(chosen.FactorBand);
         SetNull(r, {"max_band", "min_band", "df"});
         r.Fields["statistic"] = chosen.Test.Statistic;
         r.Fields["p"] = chosen.Test.P;
         r.Fields["windows"] = windows;
         return true;
       }},
      {"overdue", "",
       [](const DrawHistory& h, const ChanceArgs&, ChanceReport& r, std::string&) {
         const auto ref = OverdueViewChance(h, WaitForSimulation::Yes);
         r.Fields["draws"] = kRingSize;
         r.Fields["expected"] = ref.Figure.Expected;
         r.Fields["band"] = BandJson(ref.Figure.Band);
         r.Fields["max_band"] = BandJson(ref.Figure.MaxBand);
         r.Fields["min_band"] = BandJson(ref.Figure.MinBand);
         r.Lines.push_back("overdue, raw scores (before the hottest is moved to 0) of the past 208 draws");
         r.Lines.push_back("expected score of one number: " + Figure(ref.Figure.Expected, 3));
         r.Lines.push_back("central 95% of one number's score: " + BandText(ref.Figure.Band, 3));
         // The hottest number has the lowest score, so it is held against MinBand and the coldest
         // against MaxBand. Swapping the two would compare each extreme with the other one's
         // range.
         r.Lines.push_back("the hottest: " + Figure(ref.Hottest, 3) + "; 95% of fair histories give " +
                           BandText(*ref.Figure.MinBand, 3) + ": " + InBandVerdict(*ref.Figure.MinBand, ref.Hottest));
         r.Lines.push_back("the coldest: " + Figure(ref.Coldest, 3) + "; 95% of fair histories give " +
                           BandText(*ref.Figure.MaxBand, 3) + ": " + InBandVerdict(*ref.Figure.MaxBand, ref.Coldest));
         AddTest(r, ref.Figure.Test, "the spread from hottest to coldest (simulated)");
         return true;
       }},
      {"patterns", "--number",
       [](const DrawHistory& h, const ChanceArgs& a, ChanceReport& r, std::string& error) {
         int number = 0;
         if (!NumberOf(a, number, error)) return false;
         const auto runs = PatternsViewChance(h, number);
         r.Fields["draws"] = kRingSize;
         r.Fields["number"] = number;
         r.Fields["expected"] = runs.ExpectedRuns;
         SetNull(r, {"band", "max_band", "min_band", "df"});
         r.Fields["runs"] = runs.Runs;
         // The verdict comes from the runs test's own wording, not from ChanceVerdict, and the
         // same text goes into the JSON and the words.
         r.Fields["verdict"] = RunsVerdictText(runs.Verdict);
         r.Fields["statistic"] = runs.Test.Statistic;
         r.Fields["p"] = runs.Test.P;
         r.Lines.push_back("patterns of " + std::to_string(number) + " in the past 208 draws: " + std::to_string(runs.Runs) +
                           " runs, " + Figure(runs.ExpectedRuns) + " expected");
         r.Lines.push_back("runs test: z " + Figure(runs.Test.Statistic, 2) + ", " + PText(runs.Test.P) + ": " +
                           RunsVerdictText(runs.Verdict));
         return true;
       }},
      {"skipping", "--window --number",
       [](const DrawHistory& h, const ChanceArgs& a, ChanceReport& r, std::string& error) {
         int w = 0, number = 0;
         // The one view that passes true, so --window all is accepted here and gives index 6.
         if (!WindowDraws(a.Window, true, w, error) || !NumberOf(a, number, error)) return false;
         const auto skips = SkippingViewChance(h, w, number);
         // Index 6 means the whole history, so its length is taken from the history itself; the
         // other indexes are looked up, 2 giving 104 draws.
         r.Fields["draws"] = w == 6 ? h.TotalDraws() : WindowLength[static_cast<std::size_t>(w)];
         r.Fields["number"] = number;
         r.Fields["expected"] = skips.Expected;
         r.Fields["pooled_from"] = skips.PooledFrom;
         SetNull(r, {"band", "max_band", "min_band"});
         std::string line = "skipping of " + std::to_string(number) + ": expected skips 0, 1, 2, ...:";
         // The words show the first ten expected counts, which Expected must therefore hold; the
         // JSON field carries the full table.
         for (int k = 0; k < 10; ++k) line += " " + Figure(skips.Expected[static_cast<std::size_t>(k)]);
         r.Lines.push_back(line + " ...");
         // Handled here and not in AddTest, whose message would blame too few draws, while what is
         // short here is the number of skips.
         if (!skips.Test) {
           SetNull(r, {"statistic", "df", "p"});
           r.Lines.push_back("the table against (1/7)(6/7)^k: too few skips to test");
           return true;
         }
         // The model follows from the game: a number is drawn with chance 5/35 = 1/7, so k misses
         // and then a hit have chance (6/7)^k times 1/7. Skips from PooledFrom on are counted
         // together.
         AddTest(r, skips.Test, "the table against (1/7)(6/7)^k, from skip " + std::to_string(skips.PooledFrom) + " pooled");
         return true;
       }},
      {"trend", "--number --from",
       [](const DrawHistory& h, const ChanceArgs& a, ChanceReport& r, std::string& error) {
         int number = 0;
         if (!NumberOf(a, number, error)) return false;
         // Starts kTrendMaxDraws before the end of the history, and the max keeps a shorter
         // history at draw 0 instead of a negative index.
         const int from = a.From.value_or(std::max(0, h.TotalDraws() - kTrendMaxDraws));
         if (from < 0 || from >= h.TotalDraws()) {
           error = "--from must be 0.." + std::to_string(h.TotalDraws() - 1) + ", not " + std::to_string(from);
           return false;
         }
         const auto ref = TrendViewChance(h, from, h.TotalDraws(), number);
         r.Fields["draws"] = ref.Draws;
         r.Fields["number"] = number;
         r.Fields["expected"] = 0.0;
         // The funnel is symmetric around a level line, so one half-width gives both ends, here
         // and in the verdict below.
         r.Fields["band"] = json::array({-ref.HalfWidth, ref.HalfWidth});
         SetNull(r, {"max_band", "min_band", "df"});
         r.Fields["level"] = ref.Level;
         r.Lines.push_back("trend of " + std::to_string(number) + " over " + std::to_string(ref.Draws) + " draws from draw " +
                           std::to_string(from) + ": the line ends " + Figure(std::fabs(ref.Level)) +
                           (ref.Level >= 0 ? " pixels above" : " pixels below") + " its start");
         r.Lines.push_back("95% funnel at its end: " + Figure(-ref.HalfWidth) + " to " + Figure(ref.HalfWidth) + ": " +
                           InBandVerdict({-ref.HalfWidth, ref.HalfWidth}, ref.Level));
         // The test goes into the JSON only; in words the funnel verdict stands in for it.
         r.Fields["statistic"] = ref.Test.Statistic;
         r.Fields["p"] = ref.Test.P;
         return true;
       }},
      {"random", "",
       [](const DrawHistory& h, const ChanceArgs&, ChanceReport& r, std::string&) {
         // These chances depend on the game alone, so they are the same for every history; only
         // the draws field comes from the stored one.
         const auto chances = MatchChances();
         r.Fields["draws"] = h.TotalDraws();
         // The mean number of matches: each of the 5 chosen numbers is drawn with chance 5/35,
         // which gives about 0.714.
         r.Fields["expected"] = 5.0 * 5.0 / 35.0;
         r.Fields["chances"] = chances;
         SetNull(r, {"band", "max_band", "min_band", "statistic", "df", "p"});
         r.Lines.push_back("random numbers: the chance that one set matches a fair draw");
         for (int k = 0; k <= 5; ++k) {
           const double c = chances[static_cast<std::size_t>(k)];
           // Four decimals are needed for the rarest case: all 5 right is 1 of the 324632 possible
           // sets, about 0.0003%, which fewer decimals would show as zero.
           r.Lines.push_back(std::to_string(k) + " of 5: " + Figure(100 * c, 4) + "%, 1 in " + OddsText(c));
         }
         return true;
       }},
      {"fairness", "",
       [](const DrawHistory& h, const ChanceArgs&, ChanceReport& r, std::string&) {
         const auto f = FairnessOfDraws(h.Archive());
         r.Fields["draws"] = f.Draws;
         r.Lines.push_back("fairness of the whole history, " + std::to_string(f.Draws) + " draws");
         // This test alone uses the shared statistic, df and p fields. The other tests of this
         // view get prefixed names, since a second AddTest would overwrite these.
         AddTest(r, f.Frequency, "the 35 counts (adjusted Pearson)");
         r.Fields["repeats"] = f.Repeats.Repeats;
         r.Fields["repeats_expected"] = f.Repeats.Expected;
         r.Fields["repeats_p"] = f.Repeats.Test.P;
         r.Lines.push_back("numbers repeated from the previous draw: " + std::to_string(f.Repeats.Repeats) + ", " +
                           Figure(f.Repeats.Expected) + " expected, " + PText(f.Repeats.Test.P) + ": " +
                           ChanceVerdict(f.Repeats.Test.P));
         r.Fields["pairs_statistic"] = f.Pairs.Statistic;
         r.Fields["pairs_p"] = f.Pairs.P;
         r.Fields["pairs_max"] = f.PairMax;
         r.Fields["pairs_max_band"] = BandJson(f.PairMaxBand);
         // 35 numbers make 35 * 34 / 2 = 595 pairs.
         r.Lines.push_back("the 595 pair counts: statistic " + Figure(f.Pairs.Statistic, 1) + ", " + PText(f.Pairs.P) +
                           " (200 fair histories): " + ChanceVerdict(f.Pairs.P));
         r.Lines.push_back("the most drawn pair: " + std::to_string(f.PairMax) + " times; 95% of fair histories give " +
                           BandText(f.PairMaxBand) + ": " + InBandVerdict(f.PairMaxBand, f.PairMax));
         // Without a gap test the three gaps fields are left out, not set to null, and no line is
         // printed, so a reader of the JSON must allow for their absence.
         if (f.Gaps.Test) {
           r.Fields["gaps_statistic"] = f.Gaps.Test->Statistic;
           r.Fields["gaps_df"] = *f.Gaps.Test->Df;
           r.Fields["gaps_p"] = f.Gaps.Test->P;
           r.Lines.push_back("the gaps between appearances against (1/7)(6/7)^k: statistic " +
                             Figure(f.Gaps.Test->Statistic, 1) + ", " + std::to_string(*f.Gaps.Test->Df) +
                             " degrees of freedom, " + PText(f.Gaps.Test->P) + ": " + ChanceVerdict(f.Gaps.Test->P));
         }
         r.Fields["power_20pct"] = f.Power20Percent;
         r.Lines.push_back("a number drawn 20% more often than chance would be detected at the 5% level with "
                           "probability " + Figure(f.Power20Percent, 2));
         return true;
       }},
  };
  return views;
}

// Returns true, with error set, when an option was given that the view does not take, so that it
// is not silently ignored. The first such option in the order of the list is the one named.
bool Refused(const ChanceView& view, const ChanceArgs& args, std::string& error) {
  const std::pair<const char*, bool> given[] = {
      {"--window", !args.Window.empty()}, {"--number", args.Number.has_value()},
      {"--draw", args.Draw.has_value()}, {"--from", args.From.has_value()}};
  for (const auto& [name, present] : given) {
    // Spaces are put around both the list and the name so that only a whole option matches. For
    // "--window --number" the search for " --draw " fails and the option is refused; an empty
    // Takes refuses all four.
    if (!present || (" " + view.Takes + " ").find(std::string(" ") + name + " ") != std::string::npos) continue;
    error = std::string(name) + " is not used by " + view.Name +
            (view.Takes.empty() ? ", which takes no options" : "; it takes " + view.Takes);
    return true;
  }
  return false;
}

// Finds the view, checks the options, loads the history, runs the view and prints. It returns 2
// for a wrong view or option, the history chooser's own code when that fails, and 1 when the
// output could not be written.
int Chance(const ChanceArgs& args) {
  const ChanceView* view = nullptr;
  std::string names;
  for (const auto& v : ChanceViews()) {
    // The loop goes on after a match because it also gathers the names for the message below.
    if (v.Name == args.View) view = &v;
    names += (names.empty() ? "" : ", ") + v.Name;
  }
  if (!view) {
    std::cerr << "kelvask-tool chance: unknown view '" << args.View << "'; the views are " << names << '\n';
    return 2;
  }
  std::string error;
  // Checked before the history is loaded, so a misplaced option is reported without reading any
  // draws.
  if (Refused(*view, args, error)) {
    std::cerr << "kelvask-tool chance: " << error << '\n';
    return 2;
  }
  ChosenHistory chosen;
  if (const int failed = ChooseHistoryOrSay(args.History, "chance", chosen)) return failed;
  ChanceReport report;
  report.Fields["view"] = view->Name;
  // The view only fills the report and nothing is printed until it succeeds, so a refused value
  // leaves standard output empty.
  if (!view->Run(chosen.History, args, report, error)) {
    std::cerr << "kelvask-tool chance: " << error << '\n';
    return 2;
  }
  if (args.Json) {
    // The json type keeps its keys sorted, so the order in which views set their fields does not
    // show in the output.
    std::cout << report.Fields.dump(2) << '\n';
  } else {
    for (const auto& line : report.Lines) std::cout << line << '\n';
  }
  // Buffered text may fail only when it is written out, so the flush must come before the stream's
  // state is turned into the exit code.
  std::cout.flush();
  return std::cout ? 0 : 1;
}

}  // namespace

void AddChanceCommand(CLI::App& tool, int& status) {
  auto args = std::make_shared<ChanceText>();
  auto* chance = tool.add_subcommand(
      "chance", "Set a view's figures of the stored history against what a fair 5-of-35 machine gives");
  std::string names;
  // The help takes its names from the same table that Chance searches, so a new row appears in
  // both.
  for (const auto& v : ChanceViews()) names += (names.empty() ? "" : ", ") + v.Name;
  chance->footer(
      "Each figure is printed beside a plain verdict: \"as chance gives\" or how rare it is under chance\n"
      "(\"rarer than 1 in 20 under chance\"). Exact figures come from the binomial, hypergeometric,\n"
      "chi-squared and normal distributions; the ranges of the hottest and coldest numbers come from\n"
      "1000 simulated fair histories of a seeded machine, so they are the same on every run.\n\n"
      "Examples:\n"
      "  kelvask-tool chance frequency --window 52\n"
      "  kelvask-tool chance conjunction --number 23 --window 104 --json\n"
      "  kelvask-tool chance fairness\n");
  chance->add_option("view", args->View, "The view: " + names)->required();
  chance->add_option("--window", args->Window,
                     "Window of recent draws: 208, 104, 52, 26 or 13, and all for skipping "
                     "(frequency, conjunction, regression, skipping), e.g. --window 52");
  chance->add_option("--number", args->Number,
                     "Number under test, 1..35, 1 when not given (conjunction, regression, patterns, skipping, trend)");
  chance->add_option("--draw", args->Draw, "Last draw counted, a draw index; the newest when not given (freqchart)");
  chance->add_option("--from", args->From,
                     "First draw of the trend, a draw index; 600 draws before the newest when not given (trend)");
  chance->add_flag("--json", args->Json, "Print the figures as one JSON object instead of words");
  AddHistoryOption(*chance, args->History);
  chance->callback([args, &status] {
    ChanceArgs parsed;
    std::string error;
    // The numbers are parsed only now, when the command runs, and a bad one gives status 2 as a
    // refused option does.
    if (!ParseChanceArgs(*args, parsed, error)) {
      std::cerr << "kelvask-tool chance: " << error << '\n';
      status = 2;
      return;
    }
    status = Chance(parsed);
  });
}

}  // namespace kelvask
