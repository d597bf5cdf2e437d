// The painter's kept batches of solid segments (shell/SegmentBatch.h).

#include <algorithm>
#include <cstdlib>

#include "shell/Painter.h"

namespace kelvask {
namespace {

int Clamp16(int v) { return std::clamp(v, -32768, 32767); }

// Wide segments up to this long on both axes take their runs from the footprint of their
// shape, as DrawLine draws them; longer ones are drawn one by one.
constexpr int kFootprintReach = 64;

// The steps of a thin solid line from (x1, y1) up to (x2, y2), unclipped, as DrawLine's thin
// pen takes them: one pixel per step along the major axis, the minor offset of step k being
// (2k minor + major) / (2 major) rounded down, kept by its remainder. The steps on one row
// are given as one run: emit(row, left, right), right exclusive.
template <typename Emit>
void ThinSteps(int x1, int y1, int x2, int y2, Emit emit) {
  const int dx = x2 - x1, dy = y2 - y1;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const int major = xMajor ? std::abs(dx) : std::abs(dy), minor = xMajor ? std::abs(dy) : std::abs(dx);
  const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1, minorStep = (xMajor ? dy : dx) > 0 ? 1 : -1;
  const int twoMajor = 2 * major, inc = 2 * minor;
  int rem = major;
  if (xMajor) {
    int y = y1, first = x1, last = x1;  // the run of row y so far
    const auto putRun = [&] { emit(y, std::min(first, last), std::max(first, last) + 1); };
    for (int k = 1; k < major; ++k) {
      const int x = last + majorStep;
      rem += inc;
      if (rem >= twoMajor) {
        rem -= twoMajor;
        putRun();
        y += minorStep;
        first = x;
      }
      last = x;
    }
    putRun();
    return;
  }
  int x = x1, y = y1;
  for (int k = 0; k < major; ++k) {
    emit(y, x, x + 1);
    y += majorStep;
    rem += inc;
    if (rem >= twoMajor) rem -= twoMajor, x += minorStep;
  }
}

}  // namespace

void Painter::DrawSegments(const SegmentBatch& batch) {
  const auto& segments = batch.segments_;
  if (Describing()) {
    for (const auto& s : segments) observer_->LineDrawn(s.From, s.To, PenStyle::Solid, batch.width_, batch.colour_);
  }
  if (!batch.prepared_) PrepareSegments(batch);
  const Rgb ink = ToRgb(batch.colour_);
  WriteSegmentRuns(batch, ink);
  for (const std::uint32_t i : batch.loose_) {
    const auto& s = segments[i];
    Line(Clamp16(s.From.X), Clamp16(s.From.Y), Clamp16(s.To.X), Clamp16(s.To.Y), PenStyle::Solid, batch.width_, ink);
  }
}

// Inside the raster a segment's pixels are the same whatever the clip, the clip only cuts
// them: so they are worked out once against the raster and cut at each paint.
void Painter::PrepareSegments(const SegmentBatch& batch) {
  auto& runs = batch.runs_;
  auto& loose = batch.loose_;
  runs.clear(), loose.clear();
  const int width = std::max(batch.width_, 1);
  const Rect bounds = Raster::kBounds;
  // A run that overlaps or touches the last one kept on its row joins it (the next step of a
  // line mostly does), so that few runs are left to put in order.
  std::vector<int> lastOfRow(Raster::Height, -1);
  const auto emit = [&runs, &lastOfRow](int row, int left, int right) {
    int& last = lastOfRow[static_cast<std::size_t>(row)];
    if (last >= 0) {
      auto& kept = runs[static_cast<std::size_t>(last)];
      if (left <= kept.Right && right >= kept.Left) {
        kept.Left = std::min(kept.Left, left), kept.Right = std::max(kept.Right, right);
        return;
      }
    }
    last = static_cast<int>(runs.size());
    runs.push_back({row, left, right});
  };
  const auto& segments = batch.segments_;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const auto& s = segments[i];
    const int x1 = Clamp16(s.From.X), y1 = Clamp16(s.From.Y), x2 = Clamp16(s.To.X), y2 = Clamp16(s.To.Y);
    if (x1 == x2 && y1 == y2) continue;  // only the end point, which is never drawn
    const int dx = x2 - x1, dy = y2 - y1;
    if (width == 1) {
      // A thin level or upright line covers the same pixels as the steps of a slanted one.
      if (std::min(x1, x2) >= bounds.Left && std::max(x1, x2) < bounds.Right && std::min(y1, y2) >= bounds.Top &&
          std::max(y1, y2) < bounds.Bottom) {
        ThinSteps(x1, y1, x2, y2, emit);
        continue;
      }
    } else if (dx != 0 && dy != 0 && std::abs(dx) <= kFootprintReach && std::abs(dy) <= kFootprintReach) {
      const Footprint& shape = FootprintOf(dx, dy, width);
      const Rect& reach = shape.Reach;
      if (x1 + reach.Left >= bounds.Left && x1 + reach.Right <= bounds.Right && y1 + reach.Top >= bounds.Top &&
          y1 + reach.Bottom <= bounds.Bottom) {
        for (const Run& run : shape.Runs) emit(y1 + run.Row, x1 + run.First, x1 + run.Last + 1);
        continue;
      }
    }
    loose.push_back(static_cast<std::uint32_t>(i));
  }
  // By row (all lie inside the raster), each row's runs in the order of the segments, which
  // for a graph drawn from left to right is already their order along the row.
  std::vector<int> rowStart(Raster::Height + 1, 0);
  for (const auto& run : runs) ++rowStart[static_cast<std::size_t>(run.Row) + 1];
  for (int y = 0; y < Raster::Height; ++y) rowStart[static_cast<std::size_t>(y) + 1] += rowStart[static_cast<std::size_t>(y)];
  std::vector<SegmentBatch::Run> byRow(runs.size());
  {
    std::vector<int> next(rowStart.begin(), rowStart.end() - 1);
    for (const auto& run : runs) byRow[static_cast<std::size_t>(next[static_cast<std::size_t>(run.Row)]++)] = run;
  }
  const auto byLeft = [](const auto& a, const auto& b) { return a.Left < b.Left; };
  for (int y = 0; y < Raster::Height; ++y) {
    const auto first = byRow.begin() + rowStart[static_cast<std::size_t>(y)];
    const auto last = byRow.begin() + rowStart[static_cast<std::size_t>(y) + 1];
    if (!std::is_sorted(first, last, byLeft)) std::sort(first, last, byLeft);
  }
  runs.swap(byRow);
  // One colour: runs of a row that overlap or touch are one run.
  std::size_t merged = 0;
  for (const auto& run : runs) {
    if (merged > 0 && runs[merged - 1].Row == run.Row && run.Left <= runs[merged - 1].Right) {
      runs[merged - 1].Right = std::max(runs[merged - 1].Right, run.Right);
    } else {
      runs[merged++] = run;
    }
  }
  runs.resize(merged);
  batch.prepared_ = true;
}

void Painter::WriteSegmentRuns(const SegmentBatch& batch, Rgb colour) {
  const Rect clip = clip_;
  for (const auto& run : batch.runs_) {
    if (run.Row < clip.Top || run.Row >= clip.Bottom) continue;
    const int left = std::max(run.Left, clip.Left), right = std::min(run.Right, clip.Right);
    if (left < right) FillPixels(raster_->Row(run.Row) + left, right - left, colour);
  }
}

}  // namespace kelvask
