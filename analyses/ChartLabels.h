#pragma once
// What the analyses' bar charts over a window of recent draws share beyond the chart axis
// (charts/ChartAxis.h): the "Past N Draws" title, the first row of the chosen window and the
// row of buttons that chooses it.

#include <array>
#include <string_view>

#include "charts/ChartAxis.h"
#include "shell/Window.h"

namespace kelvask {

// "Past 208 Draws" .. "Past 13 Draws" for windows 1..5; empty (draw nothing) for any other value.
[[nodiscard]] std::string_view PastDrawsTitle(int drawsToTest);

// The first `Recent` row of window `DrawsToTest` 1..6; past row 208 (nothing) for other values.
[[nodiscard]] int TestedWindowStart(int drawsToTest);

// The buttons under the frequency and conjunction charts: the five windows of draws,
// "208 Draws" .. "13 Draws" (kWindowButtons), and Exit.
[[nodiscard]] std::array<ButtonLayout, 6> DrawWindowButtons();

}  // namespace kelvask
