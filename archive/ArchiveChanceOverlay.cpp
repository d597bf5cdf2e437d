/*
 * Turns the chance figures into pictures for the two archive views. Each picture is laid out once
 * by its ...PictureOf function, so a paint only has to draw it. For the trend graph, the numbers
 * come from TrendViewChance, the funnel's edges from a table of pixel widths, and DrawTrendChance
 * puts both funnel and caption on the canvas.
 */
#include "archive/ArchiveChanceOverlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "archive/ArchiveChance.h"
#include "archive/TrendFigures.h"
#include "shell/Font.h"
#include "statistics/TrendFunnel.h"

namespace kelvask {

CountReferencePicture FreqChartChancePictureOf(const CountsReference& ref, const FreqChartScale& scale) {
  CountChartPlace place;
  // Canvas y grows downwards: the scale's lowest count sits at 355 and higher counts above it.
  // `scale` is held by reference, so this function must not be used after the scale is gone.
  place.YOfCount = [&scale](double count) {
    return 355 - static_cast<int>(std::lround((count - scale.Lowest) * scale.BarScale()));
  };
  place.Left = 42;  // right of the count axis (x 39..41)
  place.Top = 24;
  // Right of the title "Number of Times Numbers Drawn" at (50, 5).
  place.CaptionX = 50 + TextWidth("Number of Times Numbers Drawn") + 12;
  place.CaptionRight = 630;
  return CountReferencePictureOf(ref, place);
}

namespace {

// The funnel's half width in whole pixels after n draws: the same for every paint, so worked
// out once for every span the graph shows.
int FunnelPixels(int n) {
  // Filled on the first call and kept. The extra entry makes room for both 0 and kTrendMaxDraws.
  static const auto table = [] {
    std::array<int, kTrendMaxDraws + 1> pixels{};
    for (int i = 0; i <= kTrendMaxDraws; ++i)
      pixels[static_cast<std::size_t>(i)] = static_cast<int>(std::lround(TrendFunnelHalfWidth(i)));
    return pixels;
  }();
  // A count outside the table is worked out directly instead of reading past its end.
  if (n >= 0 && n <= kTrendMaxDraws) return table[static_cast<std::size_t>(n)];
  return static_cast<int>(std::lround(TrendFunnelHalfWidth(n)));
}

}  // namespace

TrendChancePicture TrendChancePictureOf(const DrawHistory& history, int startDraw, int drawCount, int number) {
  const auto ref = TrendViewChance(history, startDraw, drawCount, number);
  std::vector<SegmentBatch::Segment> funnel;
  funnel.reserve(2 * static_cast<std::size_t>(std::max(ref.Draws, 0)));
  // Both edges start on the zero line at y 220, and each step begins where the previous one ended,
  // which keeps the edges unbroken.
  int previousUpper = 220, previousLower = 220;
  for (int n = 1; n <= ref.Draws; ++n) {
    const int half = FunnelPixels(n);
    // Draw 1 runs from x 7 to 8. A half width of 10 pixels there puts the edges at y 210 and 230.
    const int x = 7 + n;
    funnel.push_back({{x - 1, previousUpper}, {x, 220 - half}});
    funnel.push_back({{x - 1, previousLower}, {x, 220 + half}});
    previousUpper = 220 - half;
    previousLower = 220 + half;
  }
  TrendChancePicture picture;
  picture.Funnel = SegmentBatch(std::move(funnel), 1, kChanceBandColour);
  // The unrounded level against the funnel decides the verdict first; the p-value words it only
  // when the line ends outside.
  const bool inside = std::fabs(ref.Level) <= ref.HalfWidth;
  const std::string verdict = inside ? "as chance gives" : ChanceVerdict(ref.Test.P);
  // The same verdict in three wordings, from the longest to the verdict alone.
  picture.Caption =
      FitCaption(372, 20, 630,
                 {{{"chance funnel 95%", kChanceBandColour}, {std::string(": ").append(verdict), kChanceVerdictColour}},
                  {{"funnel", kChanceBandColour}, {std::string(": ").append(verdict), kChanceVerdictColour}},
                  {{verdict, kChanceVerdictColour}}});
  return picture;
}

void DrawTrendChance(Painter& painter, const TrendChancePicture& picture) {
  painter.DrawSegments(picture.Funnel);
  PutCaption(painter, picture.Caption);
}

}  // namespace kelvask
