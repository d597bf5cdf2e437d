#include "charts/ChartAxis.h"

#include <string>

#include "history/TextPadding.h"

namespace kelvask {

void PutNumberLabel(Canvas& canvas, int n) {
  const std::string text = NumText(n, 2);
  canvas.PutText(NumberLabelX(n), 363, std::string_view(text).substr(0, 1), 1);
  canvas.PutText(NumberLabelX(n), 376, std::string_view(text).substr(1, 1), 1);
}

void DrawNumberBar(Canvas& canvas, int n, int top, Colour colour, std::optional<BarGuide> guide) {
  const int x = NumberBarX(n);
  canvas.DrawLine(x, 355, x, top, PenStyle::Solid, 3, colour);
  if (guide) canvas.DrawLine(guide->FromX, guide->Y, x, guide->Y, PenStyle::Dotted, 1, Colour::Magenta);
}

}  // namespace kelvask
