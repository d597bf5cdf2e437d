// Pixel rules of the canvas primitives, checked on small fixtures.

#include "shell/Canvas.h"

#include "shell/Font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

namespace kelvask {
namespace {

const Rgb kGround = ToRgb(Colour::LightGray);

template <typename... Parts>
std::string Str(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

// A fresh canvas in a paint pass, its ground a colour no primitive below draws, so that
// untouched pixels show.
Canvas Fresh(Colour ground = Colour::Cyan) {
  Canvas c;
  c.Draw().BeginPass(PassKind::Paint, false);
  c.Clear(ground);
  return c;
}

// Every pixel must be want(x, y); the message counts the wrong ones and names the first.
template <typename Want>
void ExpectImage(const Canvas& c, Want want, const std::string& what) {
  int wrong = 0;
  std::string first;
  for (int y = 0; y < Canvas::Height; ++y)
    for (int x = 0; x < Canvas::Width; ++x) {
      if (c.Pixel(x, y) == want(x, y)) continue;
      if (wrong++ == 0) first = Str("(", x, ", ", y, ")");
    }
  EXPECT_EQ(wrong, 0) << what << ": " << wrong << " pixels wrong, the first at " << first;
}

// The pixels with test(x, y) true must be `in`, every other pixel `out`.
template <typename Test>
void ExpectPixels(const Canvas& c, Test test, Rgb in, Rgb out, const std::string& what) {
  ExpectImage(c, [&](int x, int y) { return test(x, y) ? in : out; }, what);
}

struct Box {
  int Left, Top, Right, Bottom;  // inclusive
  [[nodiscard]] bool Has(int x, int y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
};

TEST(CanvasColours, TheFifteenColoursByNameAndValue) {
  struct Case {
    Colour colour;
    const char* name;
    Rgb value;
  };
  const Case cases[] = {
      {Colour::LightGray, "LightGray", {192, 192, 192}}, {Colour::Black, "Black", {0, 0, 0}},
      {Colour::Red, "Red", {255, 0, 0}},                 {Colour::Maroon, "Maroon", {127, 0, 0}},
      {Colour::Green, "Green", {0, 127, 0}},             {Colour::Blue, "Blue", {0, 0, 255}},
      {Colour::Navy, "Navy", {0, 0, 127}},               {Colour::Yellow, "Yellow", {255, 255, 0}},
      {Colour::Magenta, "Magenta", {255, 0, 255}},       {Colour::Purple, "Purple", {127, 0, 127}},
      {Colour::Violet, "Violet", {127, 0, 255}},         {Colour::Gray, "Gray", {127, 127, 127}},
      {Colour::Lime, "Lime", {0, 255, 0}},               {Colour::Orange, "Orange", {255, 127, 0}},
      {Colour::Cyan, "Cyan", {0, 255, 255}},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(ColourName(k.colour), k.name);
    EXPECT_EQ(ToRgb(k.colour), k.value) << k.name;
  }
}

// --- Lines -------------------------------------------------------------------------------

TEST(CanvasLine, AxisLinesCoverThePenCrossSectionAndStopBeforeTheEndPoint) {
  struct Case {
    int x1, y1, x2, y2, width;
    Box covered;
  };
  const Case cases[] = {
      {10, 20, 10, 30, 1, {10, 20, 10, 29}},   {10, 30, 10, 20, 1, {10, 21, 10, 30}},
      {10, 20, 10, 30, 2, {10, 20, 11, 29}},   {10, 20, 10, 30, 3, {9, 20, 11, 29}},
      {10, 20, 10, 30, 4, {9, 20, 12, 29}},    {10, 30, 10, 20, 5, {8, 21, 12, 30}},
      {20, 10, 30, 10, 1, {20, 10, 29, 10}},   {30, 10, 20, 10, 2, {21, 10, 30, 11}},
      {20, 10, 30, 10, 3, {20, 9, 29, 11}},    {30, 10, 20, 10, 4, {21, 9, 30, 12}},
      {20, 10, 30, 10, 5, {20, 8, 29, 12}},
      // The frequency chart: a count at the lowest value is a one-pixel stub of a 3-wide bar,
      // a bar of height h ends one pixel below its tick at 355 - h, the axis is rows 356..358.
      {97, 355, 97, 356, 3, {96, 355, 98, 355}}, {97, 355, 97, 300, 3, {96, 301, 98, 355}},
      {38, 357, 630, 357, 3, {38, 356, 629, 358}}, {40, 5, 40, 356, 3, {39, 5, 41, 355}},
  };
  for (const auto& k : cases) {
    Canvas c = Fresh();
    c.Draw().DrawLine({k.x1, k.y1}, {k.x2, k.y2}, PenStyle::Solid, k.width, Colour::Red);
    ExpectPixels(c, [&](int x, int y) { return k.covered.Has(x, y); }, ToRgb(Colour::Red), ToRgb(Colour::Cyan),
                 Str("line (", k.x1, ",", k.y1, ")-(", k.x2, ",", k.y2, ") width ", k.width));
  }
}

TEST(CanvasLine, ALineOfNoLengthDrawsNothing) {
  for (int width = 1; width <= 5; ++width) {
    Canvas c = Fresh();
    c.Draw().DrawLine({50, 50}, {50, 50}, PenStyle::Solid, width, Colour::Red);
    ExpectPixels(c, [](int, int) { return false; }, {}, ToRgb(Colour::Cyan), "zero length");
  }
}

TEST(CanvasLine, DottedGapsAreLightGrayAcrossAColouredArea) {
  Canvas c = Fresh();
  for (int y = 40; y < 60; ++y) c.Draw().DrawLine({0, y}, {200, y}, PenStyle::Solid, 1, Colour::Yellow);
  c.Draw().DrawLine({10, 50}, {100, 50}, PenStyle::Dotted, 1, Colour::Red);
  c.Draw().DrawLine({100, 45}, {10, 45}, PenStyle::Dotted, 1, Colour::Blue);  // the pattern runs from the start
  for (int x = 10; x < 100; ++x) {
    const int k = x - 10;
    EXPECT_EQ(c.Pixel(x, 50), k % 6 < 3 ? ToRgb(Colour::Red) : kGround) << "x " << x;
    const int back = 100 - x;
    EXPECT_EQ(c.Pixel(x + 1, 45), back - 1 < 0 || (back - 1) % 6 < 3 ? ToRgb(Colour::Blue) : kGround) << "x " << x;
  }
  EXPECT_TRUE(c.Is(100, 50, Colour::Yellow));  // the end point
  EXPECT_TRUE(c.Is(10, 45, Colour::Yellow));
  // A slanted dotted line counts its steps along the major axis.
  c.Draw().DrawLine({0, 40}, {12, 46}, PenStyle::Dotted, 1, Colour::Black);
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(c.Pixel(k, 40 + (2 * k * 6 + 12) / 24), k % 6 < 3 ? ToRgb(Colour::Black) : kGround) << "step " << k;
}

TEST(CanvasLine, ADottedPenWiderThanOnePixelDrawsSolid) {
  Canvas c = Fresh();
  c.Draw().DrawLine({10, 10}, {40, 10}, PenStyle::Dotted, 3, Colour::Red);
  ExpectPixels(c, [](int x, int y) { return x >= 10 && x < 40 && y >= 9 && y <= 11; }, ToRgb(Colour::Red),
               ToRgb(Colour::Cyan), "wide dotted");
}

// The one-pixel rule written out plainly: step k of max(|dx|, |dy|) from the start, the minor
// offset rounded half up in magnitude, each pixel kept only inside the clip; a dotted pen
// paints steps 3, 4, 5 of every six LightGray.
void ReferenceThinLine(PixelBuffer& pixels, Rect clip, int x1, int y1, int x2, int y2, Rgb colour,
                       bool dotted) {
  const long long dx = x2 - x1, dy = y2 - y1;
  const long long ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
  const long long steps = ax > ay ? ax : ay;
  for (long long k = 0; k < steps; ++k) {
    long long x, y;
    if (ax >= ay) {
      x = x1 + (dx > 0 ? k : -k);
      const long long m = (2 * k * ay + ax) / (2 * ax);
      y = y1 + (dy > 0 ? m : -m);
    } else {
      y = y1 + (dy > 0 ? k : -k);
      const long long m = (2 * k * ax + ay) / (2 * ay);
      x = x1 + (dx > 0 ? m : -m);
    }
    if (x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom)
      pixels[static_cast<std::size_t>(y * Canvas::Width + x)] = dotted && k % 6 >= 3 ? kGround : colour;
  }
}

TEST(CanvasLine, ClippedThinLinesKeepExactlyThePixelsOfTheWholeLine) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> xs(-700, 1340), ys(-500, 940);
  for (int i = 0; i < 300; ++i) {
    const int x1 = xs(random), y1 = ys(random);
    // Every third line horizontal, every third vertical, the rest slanted.
    const int x2 = i % 3 == 2 ? x1 : xs(random), y2 = i % 3 == 1 ? y1 : ys(random);
    const bool dotted = i % 2 == 1;
    for (PassKind kind : {PassKind::Paint, PassKind::Repaint}) {
      Canvas c;
      c.Draw().BeginPass(kind, false);
      c.Clear(Colour::Cyan);
      PixelBuffer want = c.Pixels();
      ReferenceThinLine(want, c.Draw().Clip(), x1, y1, x2, y2, ToRgb(Colour::Red), dotted);
      c.Draw().DrawLine({x1, y1}, {x2, y2}, dotted ? PenStyle::Dotted : PenStyle::Solid, 1, Colour::Red);
      ASSERT_TRUE(c.Pixels() == want) << (dotted ? "dotted" : "solid") << " line (" << x1 << "," << y1 << ")-("
                                      << x2 << "," << y2 << ")";
    }
  }
}

// Pixels that break the band rule of a slanted wide line: those whose centres are within half
// the width of the line (half-open across, from the start to the end point along) must be Red,
// the others Cyan. Pixels exactly on a border, where only the integer test decides, are skipped.
int BandErrors(const Canvas& c, int x1, int y1, int x2, int y2, int width) {
  const double dx = x2 - x1, dy = y2 - y1, length = std::sqrt(dx * dx + dy * dy);
  double nx = -dy / length, ny = dx / length;
  if (ny < 0) nx = -nx, ny = -ny;
  int wrong = 0;
  for (int y = 0; y < Canvas::Height; ++y)
    for (int x = 0; x < Canvas::Width; ++x) {
      const double along = ((x - x1) * dx + (y - y1) * dy) / length;
      const double across = (x - x1) * nx + (y - y1) * ny;
      if (std::abs(along) < 1e-6 || std::abs(along - length) < 1e-6 || std::abs(std::abs(across) - width / 2.0) < 1e-6)
        continue;
      const bool in = along > 0 && along < length && std::abs(across) < width / 2.0;
      wrong += c.Is(x, y, in ? Colour::Red : Colour::Cyan) ? 0 : 1;
    }
  return wrong;
}

// A slanted wide line covers the pixels whose centres are within half the width of the line,
// tested pixel by pixel.
TEST(CanvasLine, SlantedWideLinesFillTheBandBetweenTheirEndPoints) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> xs(-100, 740), ys(-100, 540);
  for (int i = 0; i < 120; ++i) {
    const int x1 = xs(random), y1 = ys(random), x2 = xs(random), y2 = ys(random);
    const int width = 2 + i % 4;
    if (x1 == x2 || y1 == y2) continue;
    Canvas c = Fresh();
    c.Draw().DrawLine({x1, y1}, {x2, y2}, PenStyle::Solid, width, Colour::Red);
    EXPECT_EQ(BandErrors(c, x1, y1, x2, y2, width), 0)
        << "line (" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ") width " << width;
  }
}

// Short segments (a graph's line) take their rows from the footprint of their shape, worked
// out once: the same band wherever a segment of that shape lies, cut at each edge of the
// surface and of a repaint's clip too.
TEST(CanvasLine, ShortWideSegmentsKeepTheBandOfTheirShapeWhereverTheyAreCut) {
  struct Shape {
    int Dx, Dy, Width;
  };
  constexpr Shape kShapes[] = {{1, -7, 4}, {1, 1, 4}, {3, 2, 2}, {-5, 9, 3}, {64, -64, 5}, {-17, -3, 2}};
  constexpr Point kStarts[] = {{300, 200}, {-2, 100}, {638, 50}, {320, -3}, {200, 438}, {1, 1}, {635, 437}};
  for (const Shape& shape : kShapes)
    for (bool repaint : {false, true}) {
      // The shape drawn once, so that every copy below finds its footprint already made.
      Canvas c = Fresh();
      c.Draw().DrawLine({300, 200}, {300 + shape.Dx, 200 + shape.Dy}, PenStyle::Solid, shape.Width, Colour::Red);
      c.Clear(Colour::Cyan);
      if (repaint) c.Draw().BeginPass(PassKind::Repaint, false);
      for (const Point& start : kStarts) {
        Canvas one = c;
        one.Draw().DrawLine(start, {start.X + shape.Dx, start.Y + shape.Dy}, PenStyle::Solid, shape.Width, Colour::Red);
        // Inside the clip the band, outside it the untouched Cyan.
        Canvas want = Fresh();
        want.Draw().DrawLine(start, {start.X + shape.Dx, start.Y + shape.Dy}, PenStyle::Solid, shape.Width, Colour::Red);
        const Rect clip = repaint ? Canvas::kRepaintRect : Canvas::kFullRect;
        int wrong = 0;
        for (int y = 0; y < Canvas::Height; ++y)
          for (int x = 0; x < Canvas::Width; ++x)
            wrong += one.Pixel(x, y) == (clip.Contains(x, y) ? want.Pixel(x, y) : ToRgb(Colour::Cyan)) ? 0 : 1;
        EXPECT_EQ(wrong, 0) << "shape " << shape.Dx << "," << shape.Dy << " from " << start.X << "," << start.Y;
        if (repaint) continue;
        EXPECT_EQ(BandErrors(one, start.X, start.Y, start.X + shape.Dx, start.Y + shape.Dy, shape.Width), 0)
            << "shape " << shape.Dx << "," << shape.Dy << " width " << shape.Width << " from " << start.X << ","
            << start.Y;
      }
    }
}

// Lines far outside, through and along the surface, up to the ends of the 16-bit range and
// beyond: nothing outside the clip changes (the sanitizer build also sees every write).
TEST(CanvasLine, HugeCoordinatesNeverWriteOutsideTheClip) {
  const int far[] = {-40000, -32768, -32767, -1000, -1, 0, 1, 319, 439, 440, 639, 640, 1000, 32767, 40000};
  Canvas c;
  c.Draw().BeginPass(PassKind::Repaint, false);
  c.Clear(Colour::Cyan);
  for (int a : far)
    for (int b : far)
      for (int width = 1; width <= 5; ++width) {
        const auto style = width == 1 ? PenStyle::Dotted : PenStyle::Solid;
        c.Draw().DrawLine({a, b}, {b, a}, style, width, Colour::Red);
        c.Draw().DrawLine({a, 200}, {b, 201}, PenStyle::Solid, width, Colour::Red);
        c.Draw().DrawLine({300, a}, {301, b}, PenStyle::Solid, width, Colour::Red);
        c.Draw().DrawLine({a, b}, {-a, b / 2}, PenStyle::Solid, width, Colour::Red);
        c.Draw().FillBox({a, b, -b, a}, width, Colour::Red);
        c.Draw().DrawFrame(Point{a, b}, Point{b, -a}, width, Colour::Red);
        c.Draw().RoundRect({a, b, b, a}, 20, 20, Colour::Red);
        c.Draw().PutText({a, b}, "W");
      }
  const Rect clip = Canvas::kRepaintRect;
  ExpectImage(c, [&](int x, int y) { return clip.Contains(x, y) ? c.Pixel(x, y) : ToRgb(Colour::Cyan); },
              "outside the repaint clip");
  // The full-length lines do reach the surface: the whole row 200 inside the clip is Red.
  for (int x = clip.Left; x < clip.Right; ++x) EXPECT_FALSE(c.Is(x, 200, Colour::Cyan)) << x;
}

TEST(CanvasLine, TheDiagonalOfTheWhole16BitRangeRunsThroughTheCorner) {
  Canvas c = Fresh();
  c.Draw().DrawLine({-32768, -32768}, {32767, 32767}, PenStyle::Solid, 1, Colour::Red);
  ExpectPixels(c, [](int x, int y) { return x == y; }, ToRgb(Colour::Red), ToRgb(Colour::Cyan), "diagonal");
}

// --- Text --------------------------------------------------------------------------------

TEST(CanvasText, AShorterValueOverwritesALongerOneCompletely) {
  Canvas overwritten = Fresh(), fresh = Fresh();
  overwritten.Draw().SetTextColour(Colour::Navy);
  overwritten.Draw().PutText({100, 50}, "12 ");
  overwritten.Draw().PutText({100, 50}, " 7 ");
  fresh.Draw().SetTextColour(Colour::Navy);
  fresh.Draw().PutText({100, 50}, " 7 ");
  // " 7 " covers its three cells exactly as on a fresh canvas; what "12 " reached beyond them
  // is the ground of its trailing blank.
  const int seven = 100 + TextWidth(" 7 "), twelve = 100 + TextWidth("12 ");
  ASSERT_LT(seven, twelve);
  ExpectImage(
      overwritten,
      [&](int x, int y) { return x >= seven && x < twelve && y >= 50 && y < 66 ? kGround : fresh.Pixel(x, y); },
      "\"12 \" under \" 7 \"");
  ExpectImage(
      fresh,
      [&](int x, int y) {
        if (x < 100 || x >= seven || y < 50 || y >= 66) return ToRgb(Colour::Cyan);
        return fresh.Is(x, y, Colour::Navy) ? ToRgb(Colour::Navy) : kGround;
      },
      "cells of \" 7 \"");
}

TEST(CanvasText, CountCellsAreDrawnBlankPaddedOrCut) {
  Canvas c = Fresh();
  c.Draw().PutText({10, 10}, "Past", 6);  // two blank cells after the word
  const int wordEnd = 10 + TextWidth("Past"), end = 10 + TextWidth("Past  ");
  for (int x = wordEnd; x < end; ++x)
    for (int y = 10; y < 26; ++y) ASSERT_EQ(c.Pixel(x, y), kGround) << x << "," << y;
  EXPECT_TRUE(c.Is(end, 10, Colour::Cyan));
  EXPECT_TRUE(c.Is(10, 26, Colour::Cyan));
  c.Draw().PutText({10, 40}, "Frequency", 2);  // only "Fr"
  EXPECT_TRUE(c.Is(10 + TextWidth("Fr"), 40, Colour::Cyan));
  c.Draw().PutText({10, 70}, "none", 0);
  EXPECT_TRUE(c.Is(10, 70, Colour::Cyan));
}

TEST(CanvasText, GlyphsTakeTheTextColourAndAreClippedToTheRepaintRectangle) {
  Canvas c;
  c.Draw().BeginPass(PassKind::Repaint, false);
  c.Clear(Colour::Cyan);
  c.Draw().SetTextColour(Colour::Red);
  c.Draw().PutText({630, 385}, "88888");
  c.Draw().PutText({-5, 0}, "WWW");
  int red = 0;
  for (int y = 0; y < Canvas::Height; ++y)
    for (int x = 0; x < Canvas::Width; ++x) {
      if (!Canvas::kRepaintRect.Contains(x, y)) {
        ASSERT_TRUE(c.Is(x, y, Colour::Cyan)) << x << "," << y;
      }
      red += c.Is(x, y, Colour::Red) ? 1 : 0;
    }
  EXPECT_GT(red, 0);
}

// --- Trace -------------------------------------------------------------------------------

TEST(CanvasTrace, OneLinePerCallWithColoursByNameAndQuotedTexts) {
  Canvas c;
  std::vector<std::string> trace;
  c.SetTrace(&trace);
  c.Draw().BeginPass(PassKind::Paint, true);
  c.Draw().SetTextColour(Colour::Navy);
  c.Draw().DrawLine({41, 300}, {113, 300}, PenStyle::Dotted, 1, Colour::Magenta);
  c.Draw().DrawLine({40, 5}, {40, 356}, PenStyle::Solid, 3, Colour::Green);
  c.Draw().FillBox({1, 1, 637, 439}, 3, Colour::Red);
  c.Draw().DrawFrame(Rect{5, 5, 314, 435}, 3, Colour::Magenta);
  c.Draw().PutText({8, 350}, "a\"b\\c", 8);
  c.Draw().PutText({0, 0}, "Frequency", 4);
  c.Draw().PutText({0, 0}, "x", 0);
  c.Draw().DrawBitmap({237, 42}, Bitmap{"BITMAP_1", 1, 1, {kGround}});
  c.Draw().RoundRect({224, 30, 416, 211}, 20, 20, Colour::Green);
  c.Draw().RunImmediate([](Painter& inner) { inner.DrawFrame(Rect{1, 1, 637, 439}, 3, Colour::Violet); });
  c.Draw().PutText({8, 20}, "after");
  c.Draw().BeginPass(PassKind::Repaint, false);
  c.SetTrace(nullptr);
  c.Draw().PutText({8, 20}, "unrecorded");
  const std::vector<std::string> want = {
      "Pass paint",
      "TextColour Navy",
      "DrawLine 41 300 113 300 dotted 1 Magenta",
      "DrawLine 40 5 40 356 solid 3 Green",
      "FillBox 1 1 637 439 3 Red",
      "DrawFrame 5 5 313 434 3 Magenta",
      "PutText 8 350 8 \"a\\\"b\\\\c   \"",
      "PutText 0 0 4 \"Freq\"",
      "PutText 0 0 0 \"\"",
      "DrawBitmap 237 42 BITMAP_1",
      "RoundRect 224 30 416 211 20 20 Green",
      "Pass immediate",
      "DrawFrame 1 1 636 438 3 Violet",
      "Pass paint",
      "PutText 8 20 5 \"after\"",
      "Pass repaint",
  };
  EXPECT_EQ(trace, want);
}

// --- Boxes and frames ---------------------------------------------------------------------

TEST(CanvasBox, TheClientBorderBoxOfTheViews) {
  Canvas c = Fresh();
  c.Draw().FillBox({1, 1, 637, 439}, 3, Colour::Red);
  const Box outer{0, 0, 637, 439}, inner{3, 3, 634, 436};
  for (int y = 0; y < Canvas::Height; ++y)
    for (int x = 0; x < Canvas::Width; ++x) {
      const Colour want = inner.Has(x, y) ? Colour::LightGray : outer.Has(x, y) ? Colour::Red : Colour::Cyan;
      ASSERT_TRUE(c.Is(x, y, want)) << "(" << x << ", " << y << ") should be " << ColourName(want);
    }
}

TEST(CanvasBox, BordersAreCentredOnTheOutlineAndTheInsideIsLightGray) {
  struct Case {
    int width;
    Box border, inside;  // for FillBox(20, 30, 60, 50)
  };
  const Case cases[] = {
      {1, {20, 30, 59, 49}, {21, 31, 58, 48}}, {2, {20, 30, 60, 50}, {22, 32, 58, 48}},
      {3, {19, 29, 60, 50}, {22, 32, 57, 47}}, {4, {19, 29, 61, 51}, {23, 33, 57, 47}},
      {5, {18, 28, 61, 51}, {23, 33, 56, 46}},
  };
  for (const auto& k : cases) {
    Canvas c = Fresh();
    c.Draw().FillBox({20, 30, 60, 50}, k.width, Colour::Navy);
    ExpectImage(
        c,
        [&](int x, int y) {
          return k.inside.Has(x, y) ? kGround : k.border.Has(x, y) ? ToRgb(Colour::Navy) : ToRgb(Colour::Cyan);
        },
        Str("box of width ", k.width));
  }
}

TEST(CanvasBox, AOnePixelWideBoxIsAMarkAndAnEmptyOneDrawsNothing) {
  Canvas c = Fresh();
  c.Draw().FillBox({3 * 7 + 5, 9 * 4 + 28, 3 * 7 + 6, 9 * 4 + 34}, 1, Colour::Yellow);  // the pattern field's mark
  c.Draw().FillBox({100, 100, 100, 120}, 3, Colour::Red);
  c.Draw().FillBox({100, 100, 120, 100}, 3, Colour::Red);
  ExpectPixels(c, [](int x, int y) { return x == 26 && y >= 64 && y <= 69; }, ToRgb(Colour::Yellow),
               ToRgb(Colour::Cyan), "mark");
}

TEST(CanvasBox, ABoxUpToOnePixelWiderThanItsPenIsAllPen) {
  // The border DrawFrame draws about the same outline, with a LightGray inside only once the
  // box is two pixels wider and higher than the pen.
  for (int width = 1; width <= 5; ++width)
    for (int w = 1; w <= width + 3; ++w)
      for (int h = 1; h <= width + 3; ++h) {
        if (w == 1 && h == 1) continue;  // a frame round one pixel is four lines of no length
        Canvas frame = Fresh(), box = Fresh();
        frame.Draw().DrawFrame(Rect{20, 30, 20 + w, 30 + h}, width, Colour::Magenta);
        box.Draw().FillBox({20, 30, 20 + w, 30 + h}, width, Colour::Magenta);
        int inside = 0;
        for (int y = 0; y < 60; ++y)
          for (int x = 0; x < 50; ++x) {
            const bool hole = box.Pixel(x, y) == kGround;
            inside += hole ? 1 : 0;
            ASSERT_EQ(frame.Pixel(x, y), hole ? ToRgb(Colour::Cyan) : box.Pixel(x, y))
                << "width " << width << ", " << w << " x " << h << " at (" << x << ", " << y << ")";
          }
        EXPECT_EQ(inside > 0, w > width + 1 && h > width + 1) << "width " << width << ", " << w << " x " << h;
      }
}

TEST(CanvasBox, ALightGrayBoxIsLightGrayWhereverABoxOfColourDraws) {
  for (int width = 1; width <= 5; ++width) {
    Canvas gray = Fresh(), navy = Fresh();
    gray.Draw().FillBox({20, 30, 60, 50}, width, Colour::LightGray);
    navy.Draw().FillBox({20, 30, 60, 50}, width, Colour::Navy);
    ExpectImage(
        gray, [&](int x, int y) { return navy.Is(x, y, Colour::Cyan) ? ToRgb(Colour::Cyan) : kGround; },
        Str("LightGray box of width ", width));
  }
}

TEST(CanvasFrame, FramesLeaveTheInsideAndMatchTheBoxBorder) {
  for (int width = 1; width <= 5; ++width) {
    Canvas frame = Fresh(), box = Fresh();
    frame.Draw().DrawFrame(Point{60, 50}, Point{20, 30}, width, Colour::Magenta);  // drawn from the other corner
    box.Draw().FillBox({20, 30, 61, 51}, width, Colour::Magenta);
    for (int y = 0; y < Canvas::Height; ++y)
      for (int x = 0; x < Canvas::Width; ++x) {
        const bool inside = box.Pixel(x, y) == kGround;
        ASSERT_EQ(frame.Pixel(x, y), inside ? ToRgb(Colour::Cyan) : box.Pixel(x, y))
            << "width " << width << " at (" << x << ", " << y << ")";
      }
  }
}

TEST(CanvasFrame, ALightGrayFrameOverTheSameFrameRemovesIt) {
  for (int width = 1; width <= 5; ++width) {
    Canvas c = Fresh(Colour::LightGray);
    const PixelBuffer before = c.Pixels();
    c.Draw().DrawFrame(Rect{40, 40, 81, 76}, width, Colour::Red);
    EXPECT_FALSE(c.Pixels() == before);
    c.Draw().DrawFrame(Rect{40, 40, 81, 76}, width, Colour::LightGray);
    EXPECT_TRUE(c.Pixels() == before) << "width " << width;
  }
}

TEST(CanvasRoundRect, AGreenPanelWithQuarterEllipseCorners) {
  Canvas c = Fresh();
  c.Draw().RoundRect({224, 30, 416, 211}, 20, 20, Colour::Green);
  // Right and bottom exclusive, the straight edges full, the corners cut and mirror images.
  EXPECT_TRUE(c.Is(320, 30, Colour::Green));
  EXPECT_TRUE(c.Is(320, 210, Colour::Green));
  EXPECT_TRUE(c.Is(320, 211, Colour::Cyan));
  EXPECT_TRUE(c.Is(224, 120, Colour::Green));
  EXPECT_TRUE(c.Is(415, 120, Colour::Green));
  EXPECT_TRUE(c.Is(416, 120, Colour::Cyan));
  EXPECT_TRUE(c.Is(224, 30, Colour::Cyan));
  EXPECT_TRUE(c.Is(227, 33, Colour::Green));
  for (int dy = 0; dy < 12; ++dy)
    for (int dx = 0; dx < 12; ++dx) {
      const Rgb p = c.Pixel(224 + dx, 30 + dy);
      EXPECT_EQ(p, c.Pixel(415 - dx, 30 + dy)) << dx << "," << dy;
      EXPECT_EQ(p, c.Pixel(224 + dx, 210 - dy)) << dx << "," << dy;
      EXPECT_EQ(p, c.Pixel(224 + dy, 30 + dx)) << dx << "," << dy;  // a circle: symmetric in x and y
    }
}

TEST(CanvasBitmap, CopiedUnchangedAndClippedAtEveryEdge) {
  Bitmap b{"B", 4, 3, {}};
  for (int i = 0; i < 12; ++i) b.Pixels.push_back(Rgb{static_cast<std::uint8_t>(i), 1, 2});
  for (auto [x0, y0] : {std::pair{10, 10}, {-2, -1}, {638, 438}, {-2, 438}, {638, -2}, {-32768, 32767}}) {
    Canvas c = Fresh();
    c.Draw().DrawBitmap({x0, y0}, b);
    ExpectImage(
        c,
        [&](int x, int y) {
          const int bx = x - x0, by = y - y0;
          if (bx < 0 || bx >= 4 || by < 0 || by >= 3) return ToRgb(Colour::Cyan);
          return b.Pixels[static_cast<std::size_t>(by * 4 + bx)];
        },
        Str("bitmap at (", x0, ", ", y0, ")"));
  }
}

}  // namespace
}  // namespace kelvask
