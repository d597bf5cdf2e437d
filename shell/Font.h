#pragma once
// The system font of the pictures: a proportional bold face, 1-bit glyphs in a 16-pixel cell,
// all digits of one width. Generated at build time from a Debian font with FreeType.

#include <string_view>

namespace kelvask {

inline constexpr int kFontCellHeight = 16;

[[nodiscard]] int CharWidth(char c);
[[nodiscard]] int TextWidth(std::string_view text);
[[nodiscard]] int AverageCharWidth();

}  // namespace kelvask
