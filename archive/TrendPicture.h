#pragma once
// What the trend graph draws: the points of its line and its texts (archive/TrendFigures.h
// works them out).

#include <string>
#include <vector>

#include "shell/SegmentBatch.h"

namespace kelvask {

struct TrendPoint {
  int X = 0, Y = 0;
  friend bool operator==(const TrendPoint&, const TrendPoint&) = default;
};

// Everything the graph draws from the history and the selection: the span, the first and the
// last date, and the line, drawn from each of its points to the next, 4 pixels wide in Red.
struct TrendPicture {
  std::string Span, From, To;
  SegmentBatch Line;
};

}  // namespace kelvask
