#include "charts/ChartAxis.h"

#include <string>

#include "history/TextPadding.h"

namespace kelvask {

void PutNumberLabel(Painter& painter, int n) {
  const std::string text = NumText(n, 2);
  painter.PutText({NumberLabelX(n), 363}, std::string_view(text).substr(0, 1), 1);
  painter.PutText({NumberLabelX(n), 376}, std::string_view(text).substr(1, 1), 1);
}

void DrawNumberBar(Painter& painter, int n, int top, Colour colour, std::optional<BarGuide> guide) {
  const int x = NumberBarX(n);
  painter.DrawLine({x, 355}, {x, top}, PenStyle::Solid, 3, colour);
  if (guide) painter.DrawLine({guide->FromX, guide->Y}, {x, guide->Y}, PenStyle::Dotted, 1, Colour::Magenta);
}

}  // namespace kelvask
