#include "shell/Logo.h"

namespace kelvask {
namespace {

// FIXME: placeholder artwork until the real logo and icon are drawn.
Bitmap Plain(const char* name, int width, int height, Rgb colour) {
  return Bitmap{name, width, height, std::vector<Rgb>(static_cast<std::size_t>(width * height), colour)};
}

}  // namespace

const Bitmap& LogoBitmap() {
  static const Bitmap logo = Plain("BITMAP_1", 166, 158, {255, 255, 0});
  return logo;
}

const Bitmap& ProgramIcon() {
  static const Bitmap icon = Plain("ICON", 32, 32, {0, 127, 0});
  return icon;
}

}  // namespace kelvask
