#include "archive/TrendFigures.h"

#include <algorithm>
#include <utility>

#include "history/Calendar.h"
#include "history/TextPadding.h"

namespace kelvask {

int TrendSpan(int startDraw, int drawCount) { return std::clamp(drawCount - startDraw, 0, kTrendMaxDraws); }

int TrendEndDraw(int startDraw, int drawCount) {
  return drawCount - startDraw > kTrendMaxDraws ? startDraw + kTrendMaxDraws - 1 : drawCount - 1;
}

std::string TrendSpanText(int startDraw, int drawCount) {
  const int n = drawCount - startDraw;
  if (n > kTrendMaxDraws) return "600  Draws";
  if (n == 1) return "1 Draw";
  return NumText(n, 0) + "  Draws";
}

std::vector<TrendPoint> TrendLine(const DrawHistory& history, int startDraw, int drawCount, int number) {
  // Draws past the history (a draw count from before a change) are never plotted.
  const int end = std::min({startDraw + kTrendMaxDraws, drawCount, history.TotalDraws()});
  std::vector<TrendPoint> points;
  points.reserve(static_cast<std::size_t>(std::max(end - startDraw, 0)) + 1);
  int tenths = 2200;  // the level 220.0
  int x = 7;
  points.push_back({x, 220});
  const auto& archive = history.Archive();
  for (int d = std::max(startDraw, 0); d < end; ++d) {
    ++x;
    tenths += archive[static_cast<std::size_t>(d)].Contains(number) ? -66 : 11;
    points.push_back({x, tenths / 10});  // truncation toward zero, as the level may pass 0
  }
  return points;
}

TrendPicture TrendPictureOf(const DrawHistory& history, int startDraw, int drawCount, int number) {
  const std::vector<TrendPoint> line = TrendLine(history, startDraw, drawCount, number);
  std::vector<SegmentBatch::Segment> steps;
  steps.reserve(line.size());
  for (std::size_t i = 1; i < line.size(); ++i) steps.push_back({{line[i - 1].X, line[i - 1].Y}, {line[i].X, line[i].Y}});
  // The end date has two blanks after the weekday; the start date keeps one.
  return {TrendSpanText(startDraw, drawCount), DateText(startDraw),
          FormatDate(DateOfDraw(TrendEndDraw(startDraw, drawCount)), "  "),
          SegmentBatch(std::move(steps), 4, Colour::Red)};
}

}  // namespace kelvask
