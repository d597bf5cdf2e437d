// Uprights drawn together are exactly the lines drawn one by one: the same pixels and the
// same trace, whatever the pen, the direction, the clip or coordinates off the raster.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/Painter.h"
#include "shell/TraceRecorder.h"

namespace kelvask {
namespace {

// FromY may lie below or above ToY, which gives the line its direction. The cases hold both orders
// and also equal ends, a line of no length.
struct UprightsCase {
  const char* Name;
  std::vector<int> Xs;
  int FromY, ToY, Width;
  bool Repaint;  // the repaint pass clips to the client area
};

// Everything one run leaves behind; two runs count as equal only if both the raster and the
// recorded operations agree.
struct Drawn {
  Raster Pixels;
  std::vector<std::string> Trace;
};

// Each call starts from its own raster and recorder, so the two runs differ only in the branch
// taken below. The sink is set before the pass begins, so whatever the pass itself records is
// compared too.
Drawn Draw(const UprightsCase& c, bool together) {
  Drawn drawn;
  TraceRecorder recorder;
  recorder.SetSink(&drawn.Trace);
  Painter painter(drawn.Pixels, &recorder);
  painter.BeginPass(c.Repaint ? PassKind::Repaint : PassKind::Paint, false);
  if (together) {
    painter.DrawUprights(c.Xs, c.FromY, c.ToY, c.Width, Colour::Purple);
  } else {
    for (const int x : c.Xs) painter.DrawLine({x, c.FromY}, {x, c.ToY}, PenStyle::Solid, c.Width, Colour::Purple);
  }
  return drawn;
}

TEST(PainterUprights, AreTheLinesDrawnOneByOne) {
  // A one-pixel pen gets the most cases: adjacent columns, columns out of order, gaps of one and a
  // repeated column, so that lines drawn as a block must still match lines drawn singly.
  const std::vector<UprightsCase> cases = {
      {"regression bars, upwards", {9, 12, 15, 30, 600, 632}, 365, 95, 2, false},
      {"ticks, downwards", {9, 12, 15, 18}, 368, 371, 2, false},
      {"thin pen", {0, 5, 639}, 10, 200, 1, false},
      {"thin pen upwards", {7, 8}, 200, 10, 1, false},
      {"thin pen, a block of adjacent lines", {40, 41, 42, 43, 44, 45, 46, 47, 48, 49}, 30, 50, 1, false},
      {"thin pen, blocks out of order, upwards", {60, 61, 62, 20, 21, 22, 63, 90, 19}, 50, 30, 1, false},
      {"thin pen, one column apart", {10, 12, 14, 15, 17}, 5, 25, 1, false},
      {"thin pen, a line drawn twice", {30, 31, 30, 29}, 5, 25, 1, false},
      {"thin pen across the edges", {-2, -1, 0, 1, 638, 639, 640, 641}, -5, 445, 1, false},
      {"thin pen clipped to the client area", {1, 2, 3, 4, 635, 636, 637, 638}, 440, 0, 1, true},
      {"thin pen, one row", {100, 101, 102}, 7, 8, 1, false},
      {"thin pen, no length", {100, 101}, 7, 7, 1, false},
      {"odd wide pen", {0, 1, 100, 639}, 50, 60, 3, false},
      {"wide pen at the edges", {-3, 0, 638, 639, 640, 700}, 0, 480, 4, false},
      {"off the raster", {-40000, 40000, 320}, -50000, 50000, 2, false},
      {"clipped to the client area", {1, 2, 3, 320, 636, 637}, 0, 479, 2, true},
      {"no length", {10, 20}, 100, 100, 2, false},
      {"overlapping", {10, 11, 12, 12}, 20, 40, 3, false},
      {"none", {}, 20, 40, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const Drawn together = Draw(c, true), oneByOne = Draw(c, false);
    // The rasters are compared as a plain truth value, so a failure says only that they differ;
    // the traces go through EXPECT_EQ, which shows the differing lines.
    EXPECT_TRUE(together.Pixels.Pixels() == oneByOne.Pixels.Pixels());
    EXPECT_EQ(together.Trace, oneByOne.Trace);
  }
}

}  // namespace
}  // namespace kelvask
