// A text's cells are written in fixed-size pieces: copied in 16-byte or 32-byte stores, or
// made in registers from the font's bits where the processor has AVX-512. Every way must
// write exactly the font's bits over the ground in the columns and rows shown, and nothing
// beside them.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "shell/Font.h"
#include "shell/GlyphRows.h"
#include "shell/Raster.h"

namespace kelvask {
namespace {

struct CellsCase {
  const char* Name;
  std::string_view Text;
  int Count;
  int FirstRow, Rows;
  int ShownLeft, ShownRight;  // ShownRight -1: the text's whole width
};

constexpr const char* kWayNames[] = {"16-byte stores", "32-byte stores", "rows made from the font's bits"};

int WidthOf(std::string_view text, int count) {
  int width = 0;
  for (int i = 0; i < count; ++i) width += CharWidth(i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] : ' ');
  return width;
}

const CellsCase kCases[] = {
    {"narrow cells, the last one exact", "-0.0285 12.5", 12, 0, 16, 0, -1},
    {"wide cells then a narrow last one", "WM.", 3, 0, 16, 0, -1},
    {"a wide last cell", "iW", 2, 0, 16, 0, -1},
    {"blank-padded", "W", 6, 0, 16, 0, -1},
    {"unprintable characters drawn as '?'", "\x01W\x7f", 3, 0, 16, 0, -1},
    {"cut on the left inside a wide cell", "WM8W", 4, 0, 16, 5, -1},
    {"cut on the left inside a narrow cell", "8W8", 3, 0, 16, 3, -1},
    {"cut on the right inside a wide cell", "WW", 2, 0, 16, 0, 17},
    {"cut on the right within a piece of a narrow cell", "1WW", 3, 0, 16, 0, 9},
    {"the rows cut at the top", "W8i", 3, 7, 9, 0, -1},
    {"the rows cut at the bottom", "W8i", 3, 0, 4, 0, -1},
    {"one column shown", "W", 1, 0, 16, 0, 1},
    {"cut on both sides", "W8.W8.W8.W8.W8.", 15, 0, 16, 3, 90},
};

TEST(GlyphRows, EveryWayOfStoringWritesTheGlyphsOverTheGroundAndNothingElse) {
  const Rgb ink = ToRgb(Colour::Navy), ground = ToRgb(Colour::LightGray), untouched = ToRgb(Colour::Cyan);
  const FontInks::Inked& glyphs = FontInks().In(Colour::Navy);
  std::vector<GlyphStores> ways;
  for (const GlyphStores way : {GlyphStores::Narrow, GlyphStores::Wide, GlyphStores::Masked})
    if (HasGlyphStores(way)) ways.push_back(way);
  // The text's left edge in the rows below takes every place within a cache line's 16 pixels.
  constexpr int kFirstEdge = 40, kLastEdge = kFirstEdge + 15;
  for (const CellsCase& c : kCases) {
    const int shownRight = c.ShownRight < 0 ? WidthOf(c.Text, c.Count) : c.ShownRight;
    for (const GlyphStores way : ways) {
      for (int edge = kFirstEdge; edge <= kLastEdge; ++edge) {
      std::vector<Rgb> rows(static_cast<std::size_t>(Raster::Width) * kFontCellHeight, untouched);
      CopyTextCellsWith(way, rows.data() + edge, glyphs, c.Text, c.Count, c.FirstRow, c.Rows, c.ShownLeft, shownRight);
      int wrong = 0;
      std::string first;
      for (int row = 0; row < kFontCellHeight; ++row) {
        for (int x = 0; x < Raster::Width; ++x) {
          Rgb expected = untouched;
          const int u = x - edge;
          if (row < c.Rows && u >= c.ShownLeft && u < shownRight) {
            int left = 0;
            for (int i = 0; i < c.Count; ++i) {
              const char ch = i < static_cast<int>(c.Text.size()) ? c.Text[static_cast<std::size_t>(i)] : ' ';
              const int advance = CharWidth(ch);
              if (u < left + advance) {
                expected = (Glyph(ch).Rows[c.FirstRow + row] >> (u - left) & 1) != 0 ? ink : ground;
                break;
              }
              left += advance;
            }
          }
          if (rows[static_cast<std::size_t>(row * Raster::Width + x)] != expected && wrong++ == 0)
            first = std::to_string(u) + "," + std::to_string(row);
        }
      }
      EXPECT_EQ(wrong, 0) << c.Name << " (" << kWayNames[static_cast<int>(way)] << ", left edge " << edge << "): "
                          << wrong << " wrong pixels, the first at " << first;
      }
    }
  }
}

}  // namespace
}  // namespace kelvask
