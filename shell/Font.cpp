// FIXME: fixed metrics until the generated system font arrives.
#include "shell/Font.h"

namespace kelvask {

int CharWidth(char) { return 7; }
int TextWidth(std::string_view text) { return 7 * static_cast<int>(text.size()); }
int AverageCharWidth() { return 7; }

}  // namespace kelvask
