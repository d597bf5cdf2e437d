#pragma once
// The figures of the regression analyzer: in which of the 208 `Recent` rows the tested number
// was drawn, the least-squares line of drawn-or-not (1 or 0) against the position in each of
// the five trailing windows, and the texts and trend line the window shows for each fit.
// Pure functions over the history; the regression window draws what they return.

#include <array>
#include <optional>
#include <string>

#include "history/DrawHistory.h"

namespace kelvask {

// Flags for `Recent` rows 1..208 (index 0 unused): 1 when the tested number is in the row.
using Appearances = std::array<int, kRingSize + 1>;

[[nodiscard]] Appearances MarkAppearances(const DrawHistory& history, int testedNumber);

struct WindowFit {
  int Start = 1;           // first `Recent` row of the window
  int Length = 208;        // rows Start..208
  double MeanPosition = 0; // x-bar, (Length + 1) / 2
  double Frequency = 0;    // y-bar, the share of the window's draws with the number
  double Sxy = 0, Sxx = 0, Syy = 0;
  double Slope = 0, Intercept = 0;
  std::optional<double> Correlation;  // none when the number was drawn in none or all draws
  double StartValue = 0;   // the line at position 0
  double EndValue = 0;     // the line at position Length (the newest draw)
};

// Window w is 1..5.
[[nodiscard]] WindowFit FitWindow(const Appearances& appeared, int w);

// The slope that FitWindow finds, per draw times 1000 (the Reg.Factor), from the number's count
// in a window of `length` draws and the sum of its positions 1..length there (1 = oldest). Whole
// numbers in, so two numbers with the same fit tie exactly.
[[nodiscard]] double RegressionFactor(int appearances, long long positionSum, int length);

// The four texts of a window's row (8, 9, 7 and 6 characters).
[[nodiscard]] std::string CorrelationText(const WindowFit& fit);
[[nodiscard]] std::string SquaredCorrelationText(const WindowFit& fit);
[[nodiscard]] std::string FactorText(const WindowFit& fit);
[[nodiscard]] std::string FrequencyText(const WindowFit& fit);

// Geometry: draw row k stands at x = 3k + 6; window w's trend line ends at (629, anchor).
[[nodiscard]] constexpr int RowX(int row) { return 3 * row + 6; }
[[nodiscard]] constexpr int TrendAnchor(int w) { return 365 - 34 * (w + 1); }

struct TrendLine {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  friend bool operator==(const TrendLine&, const TrendLine&) = default;
};
// The fitted change over the window moves the left end; the right end stays at the anchor.
[[nodiscard]] TrendLine TrendLineOf(const WindowFit& fit, int w);

// What a window's row shows: its four texts and its trend line.
struct RegressionRow {
  std::string Correlation, SquaredCorrelation, Factor, Frequency;
  TrendLine Line;
};

// Everything the window draws from the history for one tested number: the x of the rows that
// hold it (the first `DrawnCount`) and windows 1..5's rows (index 0 unused).
struct RegressionPicture {
  std::array<int, kRingSize> DrawnX{};
  std::size_t DrawnCount = 0;
  std::array<RegressionRow, 6> Rows;
};

[[nodiscard]] RegressionPicture RegressionPictureOf(const DrawHistory& history, int testedNumber);

}  // namespace kelvask
