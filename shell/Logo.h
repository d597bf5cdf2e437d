#pragma once
// The artwork of the program: the main window's logo `BITMAP_1` (166 x 158) and the
// program icon (32 x 32), both in the sixteen standard colours.

#include "shell/Canvas.h"

namespace kelvask {

[[nodiscard]] const Bitmap& LogoBitmap();
[[nodiscard]] const Bitmap& ProgramIcon();

}  // namespace kelvask
