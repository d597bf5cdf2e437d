#pragma once
// What a fair machine gives for one figure of a view: the expected value, the central 95%
// band of one number's figure, the 95% ranges of the largest and smallest of all numbers'
// figures, and a test statistic with its degrees of freedom and p-value. Figures that a view
// has no use for stay empty. Plain values; the functions that fill them say their model.

#include <optional>
#include <string>

namespace kelvask {

// A closed range [Lo, Hi] of counts or levels.
struct ChanceBand {
  double Lo = 0, Hi = 0;
  [[nodiscard]] bool Holds(double v) const { return v >= Lo && v <= Hi; }
  friend bool operator==(const ChanceBand&, const ChanceBand&) = default;
};

// A test of observed figures against chance: statistic, degrees of freedom (none for a z test
// or a simulated test) and the p-value of a statistic at least this far from chance.
struct ChanceTest {
  double Statistic = 0;
  std::optional<int> Df;
  double P = 1;
};

struct ChanceFigure {
  double Expected = 0;              // the figure a fair machine gives on average
  ChanceBand Band;                  // central 95% of one number's figure
  std::optional<ChanceBand> MaxBand;  // central 95% of the largest of the numbers' figures
  std::optional<ChanceBand> MinBand;  // central 95% of the smallest
  std::optional<ChanceTest> Test;   // the observed figures against chance
};

// A count figure of a view (how often each number came up in `Draws` draws) with the most and
// least drawn number's counts as observed.
struct CountsReference {
  int Draws = 0;
  ChanceFigure Figure;
  int Highest = 0, Lowest = 0;
};

// The conventional 5% level below which a figure is called rarer than chance gives.
inline constexpr double kChanceLevel = 0.05;

// p with `digits` significant digits, more where rounding would carry it across the 5% level
// (0.04998 is not written 0.05).
[[nodiscard]] std::string PValueText(double p, int digits);

// A plain verdict on a p-value: "as chance gives" at 5% and above, otherwise how rare it is
// ("rarer than 1 in 20 under chance", 1 in 100, 1 in 1,000).
[[nodiscard]] std::string ChanceVerdict(double p);

}  // namespace kelvask
