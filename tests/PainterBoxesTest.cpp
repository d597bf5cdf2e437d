// Boxes filled together are exactly the boxes filled one by one: the same pixels and the same
// trace, later boxes over earlier ones, whatever the pen, the size, the clip or coordinates
// off the raster.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/Painter.h"
#include "shell/TraceRecorder.h"

namespace kelvask {
namespace {

struct BoxesCase {
  const char* Name;
  std::vector<Painter::InkedBox> Boxes;
  int Width;
  bool Repaint = false;  // the repaint pass clips to the client area
};

struct Drawn {
  Raster Pixels;
  std::vector<std::string> Trace;
};

Drawn Draw(const BoxesCase& c, bool together) {
  Drawn drawn;
  drawn.Pixels.Fill(ToRgb(Colour::Cyan));  // a ground no box draws, so the LightGray insides show
  TraceRecorder recorder;
  recorder.SetSink(&drawn.Trace);
  Painter painter(drawn.Pixels, &recorder);
  painter.BeginPass(c.Repaint ? PassKind::Repaint : PassKind::Paint, false);
  if (together) {
    painter.FillBoxes(c.Boxes, c.Width);
  } else {
    for (const auto& box : c.Boxes) painter.FillBox(box.Box, c.Width, box.Ink);
  }
  return drawn;
}

TEST(PainterBoxes, AreTheBoxesFilledOneByOne) {
  const std::vector<BoxesCase> cases = {
      {"marks of the pattern field",
       {{{26, 64, 27, 70}, Colour::Yellow}, {{29, 64, 30, 70}, Colour::Purple}, {{26, 73, 27, 79}, Colour::Purple}},
       1},
      {"later boxes over earlier ones, insides too",
       {{{10, 10, 60, 40}, Colour::Red}, {{20, 20, 32, 30}, Colour::Blue}, {{15, 15, 25, 25}, Colour::Lime}},
       3},
      {"about the size of the pen",
       {{{10, 10, 13, 13}, Colour::Red},
        {{20, 10, 24, 14}, Colour::Blue},
        {{30, 10, 35, 15}, Colour::Lime},
        {{40, 10, 46, 16}, Colour::Navy},
        {{50, 10, 51, 30}, Colour::Maroon},
        {{60, 10, 90, 13}, Colour::Orange}},
       3},
      {"wide pens on tiny boxes", {{{10, 10, 11, 11}, Colour::Red}, {{20, 20, 22, 21}, Colour::Blue}}, 5},
      {"crossed edges and boxes of no width",
       {{{60, 40, 10, 10}, Colour::Red}, {{100, 100, 100, 120}, Colour::Blue}, {{100, 100, 120, 100}, Colour::Blue}},
       2},
      {"across the edges",
       {{{-5, -5, 3, 3}, Colour::Red}, {{630, 430, 700, 500}, Colour::Blue}, {{-40000, 10, 40000, 12}, Colour::Lime}},
       5},
      {"clipped to the client area",
       {{{0, 0, 8, 8}, Colour::Red}, {{636, 380, 640, 400}, Colour::Blue}, {{1, 1, 637, 439}, Colour::Magenta}},
       3,
       true},
      {"a pen of no width draws as one pixel",
       {{{10, 10, 14, 14}, Colour::Red}, {{20, 20, 21, 26}, Colour::Blue}},
       0},
      {"LightGray marks", {{{10, 10, 11, 16}, Colour::LightGray}, {{20, 10, 30, 20}, Colour::LightGray}}, 1},
      {"none", {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const Drawn together = Draw(c, true), oneByOne = Draw(c, false);
    EXPECT_TRUE(together.Pixels.Pixels() == oneByOne.Pixels.Pixels());
    EXPECT_EQ(together.Trace, oneByOne.Trace);
  }
}

}  // namespace
}  // namespace kelvask
