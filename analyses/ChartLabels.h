#pragma once
// What the bar charts over the 35 numbers share: the place of a number's label and bar, the
// vertical two-cell label, the "Past N Draws" title, the first row of the chosen window and
// the row of buttons that chooses it.

#include <array>
#include <string_view>

#include "shell/Canvas.h"
#include "shell/Window.h"

namespace kelvask {

// The label x of number n (1..35), and its bar four pixels to the right.
[[nodiscard]] constexpr int NumberLabelX(int n) { return 16 * n + 45; }
[[nodiscard]] constexpr int NumberBarX(int n) { return 16 * n + 49; }

// Number n read downwards in the current text colour: the tens cell at y 363, the units cell at
// y 376 (a blank above 1..9).
void PutNumberLabel(Painter& painter, int n);

// "Past 208 Draws" .. "Past 13 Draws" for windows 1..5; empty (draw nothing) for any other value.
[[nodiscard]] std::string_view PastDrawsTitle(int drawsToTest);

// The first `Recent` row of window `DrawsToTest` 1..6; past row 208 (nothing) for other values.
[[nodiscard]] int TestedWindowStart(int drawsToTest);

// The buttons under the frequency and conjunction charts: the five windows of draws,
// "208 Draws" .. "13 Draws" (kWindowButtons), and Exit.
[[nodiscard]] std::array<ButtonLayout, 6> DrawWindowButtons();

}  // namespace kelvask
