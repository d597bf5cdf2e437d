#pragma once
// The system font of the pictures: a proportional bold face, 1-bit glyphs in a 16-pixel cell,
// all digits of one width (7 px) so that numbers stay aligned. The glyphs are Liberation Sans
// Bold at 13 px, rasterised with FreeType in monochrome mode (the font's own hinting) at build
// time. The 15-pixel line fills rows 0..14 of the cell: capitals stand on row 11 (the baseline
// is the top of row 12), descenders reach row 14, row 15 stays blank. The blank is 4 px wide,
// narrower than a digit, as on the old display. Characters outside 32..126 are drawn as '?'.

#include <array>
#include <cstdint>
#include <string_view>

#include "resources/SystemFontTable.h"

namespace kelvask {

inline constexpr int kFontCellHeight = 16;

// These three are inline: text is drawn and measured a character at a time.
// The character PutText draws for c: c itself if printable ASCII, else '?'.
[[nodiscard]] inline char DrawnChar(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= kFirstGlyph && code <= kLastGlyph ? c : '?';
}
// The glyph of a character (after DrawnChar).
[[nodiscard]] inline const FontGlyph& Glyph(char c) {
  return kSystemFontGlyphs[static_cast<unsigned char>(DrawnChar(c)) - kFirstGlyph];
}
// The cell width (advance) of a character.
[[nodiscard]] inline int CharWidth(char c) { return Glyph(c).Advance; }
[[nodiscard]] int TextWidth(std::string_view text);
// The advance of the character drawn for each byte, indexed by the byte as unsigned: a text's
// width summed without finding its glyphs.
[[nodiscard]] const std::array<std::uint8_t, 256>& CharWidths();
// The mean cell width of the lower-case letters.
[[nodiscard]] int AverageCharWidth();

}  // namespace kelvask
