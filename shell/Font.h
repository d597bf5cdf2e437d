#pragma once
// The system font of the pictures: a proportional bold face, 1-bit glyphs in a 16-pixel cell,
// all digits of one width (7 px) so that numbers stay aligned. The glyphs are Liberation Sans
// Bold at 13 px, rasterised with FreeType in monochrome mode (the font's own hinting) at build
// time. Capitals stand on row 11 of the cell (the baseline is the top of row 12). Most
// descenders end on row 14; those of g j p q y, the brackets and the bar reach row 15, the
// cell's last, which the first row of a text drawn later 15 pixels lower covers. The blank
// is 4 px wide, narrower than a digit, as on the old display. Characters outside 32..126
// are drawn as '?'.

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
