#include "charts/ChartAxis.h"

#include <string>

#include "history/TextPadding.h"

namespace kelvask {

void PutNumberLabel(Canvas& canvas, int n) {
  const std::string text = NumText(n, 2);
  canvas.PutText(NumberLabelX(n), 363, std::string_view(text).substr(0, 1), 1);
  canvas.PutText(NumberLabelX(n), 376, std::string_view(text).substr(1, 1), 1);
}

}  // namespace kelvask
