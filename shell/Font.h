#pragma once
// The system font of the pictures: a proportional bold face, 1-bit glyphs in a 16-pixel cell,
// all digits of one width (7 px) so that numbers stay aligned. The glyphs are Liberation Sans
// Bold at 13 px, rasterised with FreeType in monochrome mode at build time; the 15-pixel line
// sits in the cell with its baseline at y = 12. Characters outside 32..126 are drawn as '?'.

#include <string_view>

namespace kelvask {

struct FontGlyph;

inline constexpr int kFontCellHeight = 16;

// The character PutText draws for c: c itself if printable ASCII, else '?'.
[[nodiscard]] char DrawnChar(char c);
// The cell width (advance) of a character.
[[nodiscard]] int CharWidth(char c);
[[nodiscard]] int TextWidth(std::string_view text);
// The mean cell width of the lower-case letters.
[[nodiscard]] int AverageCharWidth();
// The glyph of a character (after DrawnChar).
[[nodiscard]] const FontGlyph& Glyph(char c);

}  // namespace kelvask
