#include "analyses/RegressionFigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "history/TextPadding.h"
#include "tests/HandMadeHistory.h"

namespace kelvask {
namespace {

struct WindowTexts {
  int W;
  const char *Factor, *Correlation, *Squared, *Frequency;
  TrendLine Line;
};

TEST(RegressionFigures, BuiltinNumberSevenInAllFiveWindows) {
  constexpr WindowTexts kRows[] = {
      {1, "   0.18", " 0.0323", "{ 0.104%}", "12.98%", {9, 308, 629, 297}},
      {2, "  -0.31", "-0.0269", "{ 0.072%}", "14.42%", {321, 254, 629, 263}},
      {3, "   0.73", " 0.0369", "{ 0.136%}", " 9.62%", {477, 239, 629, 229}},
      {4, "  -1.71", "-0.0401", "{ 0.161%}", "11.54%", {555, 183, 629, 195}},
      {5, " -60.44", "-0.6268", "{39.286%}", "15.38%", {594, -50, 629, 161}},
  };
  const Appearances appeared = MarkAppearances(DrawHistory::Builtin(), 7);
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.W);
    const WindowFit fit = FitWindow(appeared, row.W);
    EXPECT_EQ(FactorText(fit), row.Factor);
    EXPECT_EQ(CorrelationText(fit), std::string(" ") + row.Correlation);
    EXPECT_EQ(SquaredCorrelationText(fit), row.Squared);
    EXPECT_EQ(FrequencyText(fit), row.Frequency);
    EXPECT_EQ(TrendLineOf(fit, row.W), row.Line);
  }
}

TEST(RegressionFigures, BuiltinNumberOneIsMissingFromTheLast13Draws) {
  const Appearances appeared = MarkAppearances(DrawHistory::Builtin(), 1);
  const WindowFit fit = FitWindow(appeared, 5);
  EXPECT_EQ(fit.Frequency, 0.0);
  EXPECT_FALSE(fit.Correlation.has_value());
  EXPECT_EQ(FactorText(fit), "   0.00");
  EXPECT_EQ(CorrelationText(fit), "  --.---");
  EXPECT_EQ(SquaredCorrelationText(fit), "{--.---%}");
  EXPECT_EQ(FrequencyText(fit), " 0.00%");
  EXPECT_EQ(TrendLineOf(fit, 5), (TrendLine{594, 161, 629, 161}));
}

TEST(RegressionFigures, NumberInEveryDrawOfAWindowHasNoCorrelation) {
  std::vector<DrawRecord> newest(26, MakeDraw(1, 2, 3, 4, 35));
  const Appearances appeared = MarkAppearances(HistoryEndingWith(newest), 35);
  for (int w : {4, 5}) {
    SCOPED_TRACE(w);
    const WindowFit fit = FitWindow(appeared, w);
    EXPECT_EQ(fit.Frequency, 1.0);
    EXPECT_FALSE(fit.Correlation.has_value());
    EXPECT_EQ(CorrelationText(fit), "  --.---");
    EXPECT_EQ(SquaredCorrelationText(fit), "{--.---%}");
    EXPECT_EQ(FactorText(fit), "   0.00");
    EXPECT_EQ(FrequencyText(fit), "100.00%");  // a longer text; the paint cuts it to 6 characters
    // Flat at the anchor: the whole line moves by nothing.
    const TrendLine line = TrendLineOf(fit, w);
    EXPECT_EQ(line.Y1, TrendAnchor(w));
    EXPECT_EQ(line.Y2, TrendAnchor(w));
  }
  // The 52-draw window holds 26 filler draws too, so it has a spread and a rising line.
  const WindowFit fit3 = FitWindow(appeared, 3);
  ASSERT_TRUE(fit3.Correlation.has_value());
  EXPECT_GT(*fit3.Correlation, 0.0);
  EXPECT_GT(TrendLineOf(fit3, 3).Y1, TrendAnchor(3));  // rising to the right: the left end lies lower
}

TEST(RegressionFigures, MarksTheRowsOfTheTestedNumber) {
  const auto history = DrawHistory::Builtin();
  const Appearances appeared = MarkAppearances(history, 23);
  EXPECT_EQ(appeared[208], 1);  // the newest draw is 8 15 16 23 25
  EXPECT_EQ(appeared[1], 0);    // the oldest row is 3 6 7 21 22
  EXPECT_EQ(appeared[0], 0);
}

TEST(RegressionFigures, FixedRoundsAndPadPrependsBlanks) {
  struct Row {
    double Value;
    int Decimals;
    const char* Text;
  };
  constexpr Row kRows[] = {
      {0.03228, 4, "0.0323"}, {-60.4396, 2, "-60.44"}, {0.0, 2, "0.00"}, {-0.0, 2, "0.00"},
      {100.0, 2, "100.00"},   {39.2857, 3, "39.286"},  {-0.125, 1, "-0.1"},
      {-0.004, 2, "0.00"},    {-0.00003, 4, "0.0000"}, {-0.006, 2, "-0.01"}, {-1e-300, 3, "0.000"},
  };
  for (const auto& row : kRows) EXPECT_EQ(Fixed(row.Value, row.Decimals), row.Text) << row.Value;
  EXPECT_EQ(Pad("0.18", 7), "   0.18");
  EXPECT_EQ(Pad("-60.44", 7), " -60.44");
  EXPECT_EQ(Pad("100.00", 5), "100.00");
}

// Fixed writes the digits printf writes for every figure the windows show: exact halves
// (which go to the even digit), long fractions, large and tiny values, and what is no number.
TEST(RegressionFigures, FixedWritesWhatPrintfWrites) {
  std::vector<double> values = {0.125, 0.375, 2.5, -2.5, 1.005, 0.045, 1e21, 1e300, -1e-7, 5e-324,
                                123456.789, std::nan(""), -std::nan(""), HUGE_VAL, -HUGE_VAL};
  std::uint64_t state = 12345;
  for (int i = 0; i < 2000; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    const double unit = static_cast<double>(state >> 11) / 9007199254740992.0;
    values.push_back((unit - 0.5) * std::pow(10.0, i % 9 - 3));
  }
  for (const double v : values)
    for (int decimals = 0; decimals <= 4; ++decimals) {
      char want[400];
      std::snprintf(want, sizeof want, "%.*f", decimals, v);
      std::string text = want;
      if (text.starts_with('-') && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
      ASSERT_EQ(Fixed(v, decimals), text) << v << " to " << decimals << " decimals";
    }
}

// Appearances that lie symmetrically in a window have no trend at all: the figures read zero
// without a sign (they read "-0.00" and "-0.0000" when the slope came out a hair below zero).
TEST(RegressionFigures, SymmetricAppearancesHaveAnExactlyLevelTrend) {
  struct Case {
    int W;
    std::vector<int> Positions;  // 1 = the window's oldest draw
  };
  const Case kCases[] = {{5, {1, 2, 3, 11, 12, 13}}, {4, {2, 5, 22, 25}}, {3, {9, 14, 22, 25, 28, 31, 39, 44}},
                         {1, {8, 32, 38, 51, 66, 69, 75, 80, 101, 102, 107, 108, 129, 134, 140, 143, 158, 171, 177, 201}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.W);
    Appearances appeared{};
    for (int p : c.Positions) appeared[static_cast<std::size_t>(WindowStart[static_cast<std::size_t>(c.W)] + p - 1)] = 1;
    const WindowFit fit = FitWindow(appeared, c.W);
    EXPECT_EQ(fit.Sxy, 0.0);
    EXPECT_EQ(FactorText(fit), "   0.00");
    EXPECT_EQ(CorrelationText(fit), "  0.0000");
    EXPECT_EQ(SquaredCorrelationText(fit), "{ 0.000%}");
  }
}

TEST(RegressionFigures, FactorPlaceholderForASlopeOfTenOrMore) {
  WindowFit fit;
  fit.Length = 13;
  fit.StartValue = 0;
  fit.EndValue = 130;  // a change of 10 per draw
  EXPECT_EQ(FactorText(fit), " ---.--");
  fit.EndValue = 129.9;
  EXPECT_EQ(FactorText(fit), "9992.31");
  fit.EndValue = -130;
  EXPECT_EQ(FactorText(fit), " ---.--");
}

}  // namespace
}  // namespace kelvask
