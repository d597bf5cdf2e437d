// Wide slanted lines against the band rule worked out pixel by pixel in whole numbers: short
// segments, which the painter draws from the cached footprint of their shape, and long ones,
// which it works out row by row inside the clip, must give the same pixels wherever they are
// cut and however often the cache has taken in other shapes since.

#include "shell/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace kelvask {
namespace {

const Rgb kInk = ToRgb(Colour::Red);
const Rgb kGround = ToRgb(Colour::Cyan);

struct Segment {
  int X1, Y1, X2, Y2, Width;
};

std::string Describe(const Segment& s) {
  std::ostringstream out;
  out << "(" << s.X1 << "," << s.Y1 << ")-(" << s.X2 << "," << s.Y2 << ") width " << s.Width;
  return out.str();
}

// The band of the pen: with (u, v) a pixel's offset from the start point, d the line and N its
// normal turned down (or right) of length |d|, 0 <= (u, v).d < |d|^2 along the line and
// -q <= (u, v).N <= p across it, p and q the largest whole numbers with 4p^2 <= (w|d|)^2 and
// 4q^2 < (w|d|)^2.
class Band {
 public:
  explicit Band(const Segment& s) : s_(s) {
    dx_ = s.X2 - s.X1, dy_ = s.Y2 - s.Y1;
    length2_ = dx_ * dx_ + dy_ * dy_;
    nx_ = -dy_, ny_ = dx_;
    if (ny_ < 0 || (ny_ == 0 && nx_ < 0)) nx_ = -nx_, ny_ = -ny_;
    const long long band2 = static_cast<long long>(s.Width) * s.Width * length2_;
    while (4 * (p_ + 1) * (p_ + 1) <= band2) ++p_;
    while (4 * (q_ + 1) * (q_ + 1) < band2) ++q_;
  }
  [[nodiscard]] bool Holds(int x, int y) const {
    const long long u = x - s_.X1, v = y - s_.Y1;
    const long long along = u * dx_ + v * dy_, across = u * nx_ + v * ny_;
    return along >= 0 && along <= length2_ - 1 && across >= -q_ && across <= p_;
  }

 private:
  Segment s_;
  long long dx_ = 0, dy_ = 0, length2_ = 0, nx_ = 0, ny_ = 0, p_ = 0, q_ = 0;
};

// The pixels that differ from the band inside `clip` and from the untouched ground outside it:
// pixel by pixel about the segment, and by their count over the whole surface.
int WrongPixels(const Canvas& c, const Segment& s, const Rect& clip) {
  const Band band(s);
  const int margin = s.Width + 2;
  const Rect about = Rect{std::min(s.X1, s.X2) - margin, std::min(s.Y1, s.Y2) - margin, std::max(s.X1, s.X2) + margin + 1,
                          std::max(s.Y1, s.Y2) + margin + 1}
                         .Intersected(Canvas::kFullRect);
  int wrong = 0;
  long long inked = 0;
  for (int y = about.Top; y < about.Bottom; ++y)
    for (int x = about.Left; x < about.Right; ++x) {
      const bool in = clip.Contains(x, y) && band.Holds(x, y);
      inked += in ? 1 : 0;
      wrong += c.Pixel(x, y) == (in ? kInk : kGround) ? 0 : 1;
    }
  const auto& pixels = c.Pixels();
  const long long touched = std::count_if(pixels.begin(), pixels.end(), [](Rgb p) { return p != kGround; });
  return wrong + static_cast<int>(std::llabs(touched - inked));
}

void Draw(Canvas& c, const Segment& s) {
  c.Draw().DrawLine({s.X1, s.Y1}, {s.X2, s.Y2}, PenStyle::Solid, s.Width, Colour::Red);
}

// Steps in all eight octants and on both diagonals, short enough to be cached; each also
// scaled past the longest cached shape.
const std::vector<std::pair<int, int>> kSteps = {{1, -7}, {1, 1},  {1, 2},   {7, 3},  {3, 7},   {-3, 7}, {-7, 3},
                                                 {-7, -3}, {-3, -7}, {3, -7}, {7, -3}, {-5, -5}, {64, -64}, {-64, 1}};
// Start points well inside, at and beyond every edge and corner of the surface and of the
// repaint clip.
const std::vector<Point> kStarts = {{300, 200}, {0, 200}, {-3, 100}, {639, 50}, {642, 300}, {320, 0},   {320, -4},
                                    {200, 439}, {250, 443}, {1, 1},  {638, 438}, {3, 3},    {636, 393}, {2, 395}};

TEST(WideLineFootprint, CachedAndUncachedSegmentsFillTheBandWhereverTheClipCutsThem) {
  for (const auto& [dx, dy] : kSteps)
    for (int scale : {1, 9})  // a ninefold step is beyond every cached shape
      for (int width = 2; width <= 5; ++width)
        for (bool repaint : {false, true})
          for (const Point& start : kStarts) {
            const Segment s{start.X, start.Y, start.X + scale * dx, start.Y + scale * dy, width};
            Canvas c;
            c.Draw().BeginPass(repaint ? PassKind::Repaint : PassKind::Paint, false);
            c.Clear(Colour::Cyan);
            Draw(c, s);  // the first of its shape works the footprint out ...
            ASSERT_EQ(WrongPixels(c, s, c.Draw().Clip()), 0) << Describe(s) << (repaint ? " repaint" : "");
            c.Clear(Colour::Cyan);
            Draw(c, s);  // ... the second takes it from the cache
            ASSERT_EQ(WrongPixels(c, s, c.Draw().Clip()), 0) << Describe(s) << " again" << (repaint ? " repaint" : "");
          }
}

// More shapes than the cache holds, drawn in turns that come back to each one after the
// others have pushed it out (and after shapes of the same steps at other widths): every
// segment is still its band.
TEST(WideLineFootprint, ShapesPushedOutOfTheCacheAndTakenBackInKeepTheirBand) {
  std::vector<Segment> shapes;
  for (int dx = -20; dx <= 20; dx += 2)
    for (int dy = -20; dy <= 20; dy += 3)
      if (dx != 0 && dy != 0) shapes.push_back({0, 0, dx, dy, 2 + static_cast<int>(shapes.size() % 4)});
  ASSERT_GT(shapes.size(), 2 * 128u);  // twice the shapes the cache holds
  Canvas c;
  c.Draw().BeginPass(PassKind::Paint, false);
  int drawn = 0;
  for (int round = 0; round < 3; ++round)
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      // Each round in another order, and at another place, some of them cut by an edge.
      const Segment& shape = shapes[(i * static_cast<std::size_t>(2 * round + 1) + static_cast<std::size_t>(round)) % shapes.size()];
      const Point start{(37 * drawn) % 660 - 10, (53 * drawn) % 460 - 10};
      const Segment s{start.X, start.Y, start.X + shape.X2, start.Y + shape.Y2, shape.Width};
      c.Clear(Colour::Cyan);
      Draw(c, s);
      ++drawn;
      ASSERT_EQ(WrongPixels(c, s, Canvas::kFullRect), 0) << Describe(s) << " in round " << round;
    }
}

// A graph's line: the same few shapes over and over, one segment after another, gives the
// union of their bands and nothing else.
TEST(WideLineFootprint, AConnectedLineOfShortSegmentsIsTheUnionOfTheirBands) {
  std::vector<Point> points{{7, 220}};
  int tenths = 2200;
  for (int k = 1; k <= 600; ++k) {
    tenths += k % 7 == 3 ? -66 : 11;
    points.push_back({7 + k, tenths / 10});
  }
  Canvas c;
  c.Draw().BeginPass(PassKind::Repaint, false);
  c.Clear(Colour::Cyan);
  std::vector<bool> want(static_cast<std::size_t>(Canvas::Width) * Canvas::Height);
  const Rect clip = Canvas::kRepaintRect;
  const auto mark = [&](int x, int y) {
    if (clip.Contains(x, y)) want[static_cast<std::size_t>(y) * Canvas::Width + static_cast<std::size_t>(x)] = true;
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Segment s{points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y, 4};
    Draw(c, s);
    if (s.Y1 == s.Y2) {  // a level segment is a bar 4 pixels high from its start to its end point
      for (int y = s.Y1 - 1; y <= s.Y1 + 2; ++y)
        for (int x = s.X1; x < s.X2; ++x) mark(x, y);
      continue;
    }
    const Band band(s);
    for (int y = std::min(s.Y1, s.Y2) - 4; y <= std::max(s.Y1, s.Y2) + 4; ++y)
      for (int x = s.X1 - 4; x <= s.X2 + 4; ++x)
        if (band.Holds(x, y)) mark(x, y);
  }
  int wrong = 0;
  for (int y = 0; y < Canvas::Height; ++y)
    for (int x = 0; x < Canvas::Width; ++x)
      wrong += c.Pixel(x, y) == (want[static_cast<std::size_t>(y) * Canvas::Width + static_cast<std::size_t>(x)] ? kInk : kGround) ? 0 : 1;
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace kelvask
