/*
 * Fits a least-squares line to the tested number's drawn-or-not flags in five trailing windows and
 * turns each fit into texts and a trend line. RegressionPictureOf runs the whole path: it marks
 * the appearances once, fits every window to those same flags, and formats each fit.
 * RegressionFactor reaches the slope by a shorter route, from a count and a position sum, without
 * needing the flags.
 */
#include "analyses/RegressionFigures.h"

#include "history/TextPadding.h"

#include <cmath>

namespace kelvask {

Appearances MarkAppearances(const DrawHistory& history, int testedNumber) {
  Appearances appeared{};
  for (int row = 1; row <= kRingSize; ++row)
    appeared[static_cast<std::size_t>(row)] = history.Recent(row).Contains(testedNumber) ? 1 : 0;
  return appeared;
}

WindowFit FitWindow(const Appearances& appeared, int w) {
  WindowFit fit;
  fit.Start = WindowStart[static_cast<std::size_t>(w)];
  fit.Length = WindowLength[static_cast<std::size_t>(w)];
  const double length = fit.Length;

  // Positions and appearances are whole numbers, so Sxy = sum(x y) - (n + 1) / 2 * sum(y) is a
  // multiple of one half: computed from whole-number sums it is exact, and a window whose
  // appearances lie symmetrically gets a slope of exactly 0 (summing rounded deviations gave
  // a tiny negative one, shown as "-0.00").
  long sumX = 0, sumY = 0, sumXY = 0;
  for (int row = fit.Start; row <= kRingSize; ++row) {
    // Positions restart at 1 in each window, whatever its first row.
    const long x = row - fit.Start + 1, y = appeared[static_cast<std::size_t>(row)];
    sumX += x;
    sumY += y;
    sumXY += x * y;
  }
  fit.MeanPosition = static_cast<double>(sumX) / length;
  fit.Frequency = static_cast<double>(sumY) / length;
  // With 13 draws and appearances at positions 12 and 13, this is (2 * 25 - 14 * 2) / 2 = 11.
  fit.Sxy = static_cast<double>(2 * sumXY - (fit.Length + 1) * sumY) / 2;
  // The deviations need the means, hence a second pass.
  for (int row = fit.Start; row <= kRingSize; ++row) {
    const double dx = (row - fit.Start + 1) - fit.MeanPosition;
    const double dy = appeared[static_cast<std::size_t>(row)] - fit.Frequency;
    fit.Sxx += dx * dx;
    fit.Syy += dy * dy;
  }
  fit.Slope = fit.Sxy / fit.Sxx;  // Sxx > 0: every window has at least 13 positions
  fit.Intercept = fit.Frequency - fit.Slope * fit.MeanPosition;

  const double covariance = fit.Sxy / length;
  const double sx = std::sqrt(fit.Sxx / length);
  const double sy = std::sqrt(fit.Syy / length);
  // If the number is in none or all of the draws, every dy is exactly 0 and the correlation stays
  // empty, which avoids a division by zero.
  if (sx != 0 && sy != 0) fit.Correlation = covariance / sx / sy;

  fit.StartValue = fit.Intercept;
  // Position 0 lies one step before the first draw, so the two end values differ by the slope
  // times the full length.
  fit.EndValue = fit.Slope * length + fit.Intercept;
  return fit;
}

// The length must be at least 2, since Sxx is 0 for 1. For 13 draws, 2 appearances and position
// sum 25, Sxy is 11 and Sxx is 182, giving about 60.44.
double RegressionFactor(int appearances, long long positionSum, int length) {
  // Sxy = positionSum - appearances (length + 1) / 2 and Sxx = length (length^2 - 1) / 12.
  const long long twiceSxy = 2 * positionSum - static_cast<long long>(length + 1) * appearances;
  const double sxx = static_cast<double>(length) * (static_cast<double>(length) * length - 1) / 12;
  return 1000.0 * (static_cast<double>(twiceSxy) / 2) / sxx;
}

std::string CorrelationText(const WindowFit& fit) {
  return Pad(fit.Correlation ? Fixed(*fit.Correlation, 4) : "--.---", 8);
}

std::string SquaredCorrelationText(const WindowFit& fit) {
  if (!fit.Correlation) return "{--.---%}";
  const double r = *fit.Correlation;
  std::string text = "{";
  text += Pad(Fixed(r * r * 100, 3), 6);
  text += "%}";
  return text;
}

std::string FactorText(const WindowFit& fit) {
  const double change = fit.EndValue - fit.StartValue;
  // Change divided by length is the slope again; slopes of 10 or more in size show as dashes.
  if (std::fabs(change) / fit.Length < 10.0) return Pad(Fixed(change / fit.Length * 1000, 2), 7);
  return " ---.--";
}

std::string FrequencyText(const WindowFit& fit) { return Pad(Fixed(fit.Frequency * 100, 2), 5) + "%"; }

TrendLine TrendLineOf(const WindowFit& fit, int w) {
  const int y0 = static_cast<int>(fit.StartValue * 270);  // truncation toward zero
  const int y1 = static_cast<int>(fit.EndValue * 270);
  const int anchor = TrendAnchor(w);
  // Screen y grows downward, so a rising line starts below its anchor. In window 1, values 0.125
  // and 0.25 truncate to 33 and 67, which puts the left end at 297 + 34 = 331.
  return TrendLine{RowX(fit.Start), anchor + (y1 - y0), 629, anchor};
}

RegressionPicture RegressionPictureOf(const DrawHistory& history, int testedNumber) {
  RegressionPicture picture;
  const Appearances appeared = MarkAppearances(history, testedNumber);
  for (int row = 1; row <= kRingSize; ++row)
    if (appeared[static_cast<std::size_t>(row)] == 1) picture.DrawnX[picture.DrawnCount++] = RowX(row);
  for (int w = 1; w <= 5; ++w) {
    const WindowFit fit = FitWindow(appeared, w);
    picture.Rows[static_cast<std::size_t>(w)] = {CorrelationText(fit), SquaredCorrelationText(fit), FactorText(fit),
                                                 FrequencyText(fit), TrendLineOf(fit, w)};
  }
  return picture;
}

}  // namespace kelvask
