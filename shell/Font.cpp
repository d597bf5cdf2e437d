/*
 * Measures text by summing advances from a 256-entry table, which the first call builds from the
 * glyphs.
 */
#include "shell/Font.h"

namespace kelvask {

int TextWidth(std::string_view text) {
  const auto& widths = CharWidths();
  int width = 0;
  // The cast keeps bytes from 128 up from becoming negative indexes where char is signed.
  for (char c : text) width += widths[static_cast<unsigned char>(c)];
  return width;
}

const std::array<std::uint8_t, 256>& CharWidths() {
  static const std::array<std::uint8_t, 256> kWidths = [] {
    std::array<std::uint8_t, 256> widths{};
    for (int byte = 0; byte < 256; ++byte) widths[static_cast<std::size_t>(byte)] = Glyph(static_cast<char>(byte)).Advance;
    return widths;
  }();
  return kWidths;
}

int AverageCharWidth() { return kSystemFontAverageWidth; }

}  // namespace kelvask
