/*
 * Puts a finished walk-forward test into words: a verdict, a line on the best pair and a
 * plain-text table. The verdict is judged by the adjusted p, while the table shows each pair's
 * own. WalkVerdict and WalkBestLine index Results by Best, so they need a test with at least one
 * result.
 */
#include "statistics/backtest/WalkForwardText.h"

#include <cctype>
#include <cstdio>

#include "statistics/ChanceFigure.h"

namespace kelvask {
namespace {

std::string Format(const char* format, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

}  // namespace

std::string PairName(const WalkResult& result) {
  std::string name(WalkRuleName(result.Rule));
  if (result.Window) name += Format("/%d", *result.Window);
  return name;
}

// Four decimals would show a tiny p as 0.0000, hence the bound.
std::string PText(double p) { return p < 0.0001 ? "< 0.0001" : Format("%.4f", p); }

std::string WalkVerdict(const WalkForwardTest& test) {
  const WalkResult& best = test.Results[test.Best];
  std::string verdict = ChanceVerdict(test.BestAdjustedP);
  // toupper is undefined for negative values, which a plain char may hold, hence the cast.
  verdict[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(verdict[0])));
  if (test.BestAdjustedP < kChanceLevel)
    return verdict + ": " + PairName(best) +
           " matched more numbers than a fair machine's luck explains, even counting every pair tried.";
  return verdict + ": no rule matched more numbers than luck gives a fair machine's picks.";
}

std::string WalkBestLine(const WalkForwardTest& test) {
  const WalkResult& best = test.Results[test.Best];
  const auto pairs = test.Results.size();
  const std::string p = PText(best.P);
  // PText's "< 0.0001" brings its own sign; other values need the "= ".
  return "Best: " + PairName(best) + Format(", %.3f matches a draw, p ", best.Mean) + (p.starts_with('<') ? p : "= " + p) +
         "; adjusted for the " + std::to_string(pairs) + " pairs tried (" + std::string(kBestAdjustment) +
         ", p x " + std::to_string(pairs) + ", at most 1): " + PText(test.BestAdjustedP) + ".";
}

std::string WalkTable(const WalkForwardTest& test) {
  std::string out = "rule/window  tested   mean  95% interval      m=0      1      2      3     4     5  p\n";
  // No row tests -1 draws, so the first row always prints a chance line. Playing 300 draws from
  // 100, hot/208 tests 92, hot/104 196, and hot/52 and hot/26 both 200, so those two share one.
  int chanceShownFor = -1;  // the chance line stands once for every run of rows testing as many draws
  for (const WalkResult& r : test.Results) {
    if (r.Tested != chanceShownFor) {
      out += Format("%-11s %7d  %5.3f  %12s ", "chance", r.Tested, kChanceMeanMatches, "");
      for (std::size_t m = 0; m < 6; ++m) out += Format(m < 4 ? " %6.1f" : " %5.1f", r.Expected[m]);
      out += "\n";
      chanceShownFor = r.Tested;
    }
    out += Format("%-11s %7d  %5.3f  %5.3f..%5.3f ", PairName(r).c_str(), r.Tested, r.Mean, r.Low, r.High);
    for (std::size_t m = 0; m < 6; ++m) out += Format(m < 4 ? " %6lld" : " %5lld", r.Histogram[m]);
    out += "  " + PText(r.P) + "\n";
  }
  return out;
}

}  // namespace kelvask
