#pragma once
// Where the bar charts over the 35 numbers put things: a number's two-cell label under the
// axis, its bar four pixels to the right, and the top of a bar of a given height.

#include <optional>

#include "shell/Canvas.h"

namespace kelvask {

// The label x of number n (1..35), and its bar four pixels to the right.
[[nodiscard]] constexpr int NumberLabelX(int n) { return 16 * n + 45; }
[[nodiscard]] constexpr int NumberBarX(int n) { return 16 * n + 49; }

// The y of the top of a bar `height` pixels above the axis: 355 - height, or 356 (a one-pixel
// stub on the axis) for height 0.
[[nodiscard]] constexpr int BarTop(int height) { return height == 0 ? 356 : 355 - height; }

// The dotted Magenta guide from a bar's top back to the axis: along row Y from x = FromX.
struct BarGuide {
  int FromX = 0, Y = 0;
};
// Number n's bar, 3 pixels wide in `colour` from the axis up to `top`, then its guide if any.
// The charts draw from 35 down, so that a lower number's bar covers the higher ones' guides.
void DrawNumberBar(Painter& painter, int n, int top, Colour colour, std::optional<BarGuide> guide);

// Number n read downwards in the current text colour: the tens cell at y 363, the units cell at
// y 376 (a blank above 1..9).
void PutNumberLabel(Painter& painter, int n);

}  // namespace kelvask
