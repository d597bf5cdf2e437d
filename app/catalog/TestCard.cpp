#include "app/catalog/TestCard.h"

#include <cmath>
#include <string>

namespace kelvask {
namespace {

constexpr Colour kAllColours[kColourCount] = {
    Colour::LightGray, Colour::Black,  Colour::Red,    Colour::Maroon, Colour::Green,
    Colour::Blue,      Colour::Navy,   Colour::Yellow, Colour::Magenta, Colour::Purple,
    Colour::Violet,    Colour::Gray,   Colour::Lime,   Colour::Orange, Colour::Cyan,
};

// 16 x 16, a diagonal ramp through the fifteen colours.
const Bitmap& RampBitmap() {
  static const Bitmap ramp = [] {
    Bitmap b{"RAMP", 16, 16, {}};
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) b.Pixels.push_back(ToRgb(kAllColours[(x + y) % kColourCount]));
    return b;
  }();
  return ramp;
}

// Pen widths 1..5: horizontal solid and dotted lines, vertical ones, and a fan of slanted ones.
void DrawPens(Painter& c) {
  c.SetTextColour(Colour::Navy);
  for (int w = 1; w <= 5; ++w) {
    const int y = 32 + 18 * (w - 1);
    c.PutText({10, y - 8}, std::to_string(w), 1);
    c.DrawLine({24, y}, {104, y}, PenStyle::Solid, w, Colour::Black);
    c.DrawLine({112, y}, {192, y}, PenStyle::Dotted, w, Colour::Blue);
    c.DrawLine({196 + 8 * w, 24}, {196 + 8 * w, 110}, PenStyle::Solid, w, Colour::Maroon);
    c.DrawLine({246 + 8 * w, 24}, {246 + 8 * w, 110}, PenStyle::Dotted, w, Colour::Purple);
  }
  // Sixteen spokes about each centre; the spokes run outwards, so the centre pixel is drawn.
  for (int s = 0; s < 16; ++s) {
    const double a = s * 3.14159265358979 / 8;
    const int dx = static_cast<int>(std::lround(44 * std::cos(a)));
    const int dy = static_cast<int>(std::lround(44 * std::sin(a)));
    c.DrawLine({350, 68}, {350 + dx, 68 + dy}, s % 2 ? PenStyle::Dotted : PenStyle::Solid, 1, Colour::Navy);
    c.DrawLine({455, 68}, {455 + dx, 68 + dy}, PenStyle::Solid, 1 + s % 5, kAllColours[1 + s % 14]);
  }
}

// A dotted line across a coloured area leaves its gaps LightGray; a FillBox over coloured
// lines leaves its interior LightGray; a frame drawn again in LightGray disappears.
void DrawOverlaps(Painter& c) {
  for (int y = 24; y < 48; y += 4) c.DrawLine({510, y}, {612, y}, PenStyle::Solid, 4, Colour::Yellow);
  c.DrawLine({505, 30}, {615, 30}, PenStyle::Dotted, 1, Colour::Red);
  c.DrawLine({505, 40}, {615, 42}, PenStyle::Dotted, 1, Colour::Black);
  for (int x = 512; x < 612; x += 6) c.DrawLine({x, 56}, {x, 110}, PenStyle::Solid, 3, Colour::Cyan);
  c.FillBox({526, 66, 600, 100}, 2, Colour::Green);
  c.DrawFrame(Rect{536, 74, 591, 93}, 3, Colour::Red);
  c.DrawFrame(Rect{536, 74, 591, 93}, 3, Colour::LightGray);
}

// Fifteen swatches: a FillBox with a 5-pixel border and the colour's name in that colour.
void DrawColours(Painter& c) {
  for (int i = 0; i < kColourCount; ++i) {
    const int x = 8 + 42 * i;
    c.FillBox({x, 124, x + 38, 150}, 5, kAllColours[i]);
    c.SetTextColour(kAllColours[i]);
    const std::string name(ColourName(kAllColours[i]));
    c.PutText({x, 154}, name, 5);
  }
}

// The printable characters 32..126 in three lines, and texts that overwrite each other.
void DrawCharacters(Painter& c) {
  std::string all;
  for (char ch = ' '; ch <= '~'; ++ch) all += ch;
  const Colour colours[] = {Colour::Black, Colour::Maroon, Colour::Blue};
  for (int line = 0; line < 3; ++line) {
    c.SetTextColour(colours[line]);
    const std::string part = all.substr(static_cast<std::size_t>(32 * line), 32);
    c.PutText({10, 178 + 18 * line}, part, 32);
  }
  c.SetTextColour(Colour::Red);
  c.PutText({300, 178}, "12 ");
  c.PutText({300, 178}, " 7 ");
  c.PutText({340, 178}, "0123456789");
  c.PutText({340, 196}, "-60.44 13.94%");
  c.SetTextColour(Colour::Green);
  c.PutText({340, 214}, "Past 208 Draws", 20);  // padded with blank cells
}

// Boxes and frames of every width, a rounded panel, a bitmap.
void DrawShapes(Painter& c) {
  for (int w = 1; w <= 5; ++w) {
    const int x = 10 + 52 * (w - 1);
    c.FillBox({x, 240, x + 44, 280}, w, Colour::Navy);
    c.DrawFrame(Point{x + 6, 290}, Point{x + 38, 320}, w, Colour::Orange);
    c.FillBox({x + 20, 246 + 2 * w, x + 21, 274 - 2 * w}, 1, Colour::Magenta);  // a 1-pixel mark
  }
  c.RoundRect({280, 240, 400, 320}, 20, 20, Colour::Green);
  c.RoundRect({410, 240, 460, 270}, 20, 20, Colour::Lime);
  c.DrawBitmap({420, 290}, RampBitmap());
  c.DrawBitmap({470, 240}, RampBitmap());
}

// Lines and boxes that leave the surface, down to the ends of the 16-bit range.
void DrawClipped(Painter& c) {
  c.DrawLine({-32768, 330}, {32767, 340}, PenStyle::Solid, 3, Colour::Violet);
  c.DrawLine({32767, 350}, {-32768, 344}, PenStyle::Dotted, 1, Colour::Blue);
  c.DrawLine({622, -32768}, {628, 32767}, PenStyle::Solid, 1, Colour::Gray);
  c.DrawLine({-32768, 420}, {32767, 380}, PenStyle::Solid, 5, Colour::Gray);
  c.DrawLine({600, 250}, {700, 400}, PenStyle::Solid, 2, Colour::Red);
  c.DrawLine({620, 360}, {660, 460}, PenStyle::Solid, 1, Colour::Black);
  c.FillBox({-20, 380, 40, 460}, 3, Colour::Purple);
  c.FillBox({590, 400, 700, 500}, 4, Colour::Maroon);
  c.DrawFrame(Rect{-10, -10, 31, 21}, 5, Colour::Lime);
  c.SetTextColour(Colour::Black);
  c.PutText({600, 420}, "clipped text");
  c.PutText({-20, 360}, "edge");
}

}  // namespace

void DrawTestCard(Painter& painter) {
  painter.BeginPass(PassKind::Paint, true);
  painter.DrawFrame(Rect{1, 1, 637, 439}, 1, Colour::Black);
  DrawPens(painter);
  DrawOverlaps(painter);
  DrawColours(painter);
  DrawCharacters(painter);
  DrawShapes(painter);
  DrawClipped(painter);
}

}  // namespace kelvask
