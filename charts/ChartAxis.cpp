/*
 * Draws one number's share of a bar chart: its digits stacked under the axis, its bar, and the
 * dotted guide at the bar's top. Labels for 1..35 come from a table filled at compile time, so
 * painting them builds no strings.
 */
#include "charts/ChartAxis.h"

#include <array>
#include <string>

#include "history/TextPadding.h"

namespace kelvask {
namespace {

// The two characters of NumText(n, 2) for the numbers 1..35 (index 0 unused), made once:
// every bar chart labels all 35 at every paint.
constexpr std::array<std::array<char, 2>, 36> kLabelDigits = [] {
  std::array<std::array<char, 2>, 36> digits{};
  // 27 is kept as '2' and '7', 7 as a blank and '7', so the units land in the lower cell either
  // way.
  for (int n = 1; n <= 35; ++n)
    digits[static_cast<std::size_t>(n)] = {n < 10 ? ' ' : static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
  return digits;
}();

}  // namespace

void PutNumberLabel(Painter& painter, int n) {
  // The table ends at 35 and its entry 0 is not filled in, so other numbers go through NumText.
  if (n < 1 || n > 35) {
    const std::string text = NumText(n, 2);
    painter.PutText({NumberLabelX(n), 363}, std::string_view(text).substr(0, 1), 1);
    painter.PutText({NumberLabelX(n), 376}, std::string_view(text).substr(1, 1), 1);
    return;
  }
  const auto& digits = kLabelDigits[static_cast<std::size_t>(n)];
  painter.PutText({NumberLabelX(n), 363}, std::string_view(&digits[0], 1), 1);
  painter.PutText({NumberLabelX(n), 376}, std::string_view(&digits[1], 1), 1);
}

void DrawNumberBar(Painter& painter, int n, int top, Colour colour, std::optional<BarGuide> guide) {
  const int x = NumberBarX(n);
  painter.DrawLine({x, 355}, {x, top}, PenStyle::Solid, 3, colour);
  if (guide) painter.DrawLine({guide->FromX, guide->Y}, {x, guide->Y}, PenStyle::Dotted, 1, Colour::Magenta);
}

}  // namespace kelvask
