// Text is copied in fixed-size pieces of each cell's rows whose spill the next cells write
// again; wherever it stands, clipped or not, the picture must be the font's bits: every pixel
// of a shown cell the glyph's bit over the ground, every pixel beside the text untouched.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "shell/Canvas.h"
#include "shell/Font.h"

namespace kelvask {
namespace {

struct TextCase {
  const char* Name;
  Point At;
  std::string_view Text;
  int Cells;
  bool Repaint;  // the repaint pass clips to the client area
};

// The pixel the text puts at (x, y), or `untouched` outside its cells and the clip.
Rgb Expected(const TextCase& c, const Rect& clip, Rgb ink, Rgb untouched, int x, int y) {
  if (!clip.Contains(x, y) || y < c.At.Y || y >= c.At.Y + kFontCellHeight) return untouched;
  int left = c.At.X;
  for (int i = 0; i < c.Cells && left < Canvas::Width; ++i) {
    const char ch = i < static_cast<int>(c.Text.size()) ? c.Text[static_cast<std::size_t>(i)] : ' ';
    const int advance = CharWidth(ch);
    if (x >= left && x < left + advance)
      return (Glyph(ch).Rows[y - c.At.Y] >> (x - left) & 1) != 0 ? ink : ToRgb(Colour::LightGray);
    left += advance;
  }
  return untouched;
}

int RightAligned(std::string_view text, int right) { return right - TextWidth(text); }

const TextCase kCases[] = {
    {"wide cells then a narrow last one", {100, 50}, "WM.", 3, false},
    {"a narrow cell after a wide one, last", {100, 80}, "Mi", 2, false},
    {"digits and a point", {20, 20}, "-0.0285 12.5", 12, false},
    {"blank-padded, narrow and wide cells", {40, 120}, "W", 6, false},
    {"unprintable characters drawn as '?'", {40, 150}, "\x01W\x7f", 3, false},
    {"cut by the raster's left edge inside a wide cell", {-10, 200}, "WM8W", 4, false},
    {"cut by the repaint rectangle's left edge", {0, 200}, "MW8", 3, true},
    {"ending on the raster's last column", {RightAligned("12.5W", Canvas::Width), 240}, "12.5W", 5, false},
    {"cut by the raster's right edge inside a cell", {RightAligned("WW", Canvas::Width) + 5, 260}, "WW", 2, false},
    {"cut by the raster's right edge within a piece of a narrow cell", {Canvas::Width - 12, 280}, "1WW", 3, false},
    {"cut by the repaint rectangle's right edge", {Canvas::kRepaintRect.Right - 10, 300}, "MMMM", 4, true},
    {"rows cut at the raster's top", {60, -7}, "W8i", 3, false},
    {"rows cut at the repaint rectangle's bottom", {60, Canvas::kRepaintRect.Bottom - 4}, "W8i", 3, true},
    {"the one last column shown", {Canvas::Width - 1, 320}, "W", 1, false},
    {"cut on both sides", {-3, 340}, std::string_view("W8.W8.W8.W8.W8.W8.W8.W8.W8.W8.W8.W8.W8.W8.W8.W8.W8.W8.W8.W8.W8.W8.W8.W8."
                                                     "W8.W8.W8.W8.W8.W8.W8.W8."),
     96, false},
    {"more cells than the raster holds", {600, 360}, "8W", 1 << 30, false},
};

TEST(PainterText, EveryCellIsTheGlyphOverTheGroundAndNothingBesideTheText) {
  const Rgb untouched = ToRgb(Colour::Cyan);
  for (const TextCase& c : kCases) {
    for (const Colour colour : {Colour::Navy, Colour::Red}) {  // a second ink after the first
      Canvas canvas;
      canvas.Draw().BeginPass(c.Repaint ? PassKind::Repaint : PassKind::Paint, false);
      canvas.Clear(Colour::Cyan);
      canvas.Draw().SetTextColour(Colour::Navy);
      canvas.Draw().PutText({300, 400}, "W8");  // the Navy glyphs made first
      canvas.Clear(Colour::Cyan);
      canvas.Draw().SetTextColour(colour);
      canvas.Draw().PutText(c.At, c.Text, c.Cells);
      const Rect clip = canvas.Draw().Clip();
      int wrong = 0;
      std::string first;
      for (int y = 0; y < Canvas::Height; ++y)
        for (int x = 0; x < Canvas::Width; ++x)
          if (canvas.Pixel(x, y) != Expected(c, clip, ToRgb(colour), untouched, x, y) && wrong++ == 0)
            first = std::to_string(x) + "," + std::to_string(y);
      EXPECT_EQ(wrong, 0) << c.Name << ": " << wrong << " wrong pixels, the first at " << first;
    }
  }
}

}  // namespace
}  // namespace kelvask
