#include "shell/Font.h"

#include "resources/SystemFontTable.h"

namespace kelvask {

char DrawnChar(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= kFirstGlyph && code <= kLastGlyph ? c : '?';
}

const FontGlyph& Glyph(char c) {
  return kSystemFontGlyphs[static_cast<unsigned char>(DrawnChar(c)) - kFirstGlyph];
}

int CharWidth(char c) { return Glyph(c).Advance; }

int TextWidth(std::string_view text) {
  int width = 0;
  for (char c : text) width += CharWidth(c);
  return width;
}

int AverageCharWidth() { return kSystemFontAverageWidth; }

}  // namespace kelvask
