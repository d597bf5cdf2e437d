#pragma once
// The small value types a painter's primitives and passes take besides points and rectangles.

#include <cstdint>
#include <string>
#include <vector>

#include "shell/Colour.h"

namespace kelvask {

enum class PenStyle : std::uint8_t { Solid, Dotted };

// Paint: the window's paint routine over the whole client area (after an erase when the
// window is shown or uncovered). Repaint: the paint routine after `RepaintClient`, clipped
// to the repaint rectangle, no erase. Immediate: an operation drawing at once outside the
// paint cycle.
enum class PassKind : std::uint8_t { Paint, Repaint, Immediate };

// A picture in the program's colours, copied unchanged by DrawBitmap.
struct Bitmap {
  std::string Name;
  int Width = 0, Height = 0;
  std::vector<Rgb> Pixels;  // row-major
};

}  // namespace kelvask
