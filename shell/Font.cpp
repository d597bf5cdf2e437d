#include "shell/Font.h"

namespace kelvask {

int TextWidth(std::string_view text) {
  int width = 0;
  for (char c : text) width += CharWidth(c);
  return width;
}

int AverageCharWidth() { return kSystemFontAverageWidth; }

}  // namespace kelvask
