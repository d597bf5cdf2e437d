#pragma once
// The glyph table of the system font, made by tools/GenerateSystemFont.cpp from Liberation
// Sans Bold (SIL Open Font License, see resources/LiberationFonts-LICENSE.txt) and checked in
// as resources/SystemFontTable.cpp.

#include <cstdint>

namespace kelvask {

inline constexpr int kGlyphCellHeight = 16;
inline constexpr int kFirstGlyph = 32;   // blank
inline constexpr int kLastGlyph = 126;   // tilde
inline constexpr int kGlyphCount = kLastGlyph - kFirstGlyph + 1;

// One character cell: its advance (the cell's width) and 16 rows of pixels, bit i of a row
// the pixel at x offset i from the cell's left edge. Bits at or beyond the advance are clear.
struct FontGlyph {
  std::uint8_t Advance = 0;
  std::uint16_t Rows[kGlyphCellHeight] = {};
};

extern const FontGlyph kSystemFontGlyphs[kGlyphCount];
// The mean advance of the lower-case letters, rounded.
extern const int kSystemFontAverageWidth;

}  // namespace kelvask
