#pragma once
// Segments a window draws at every paint in one pen, solid and of one colour (a graph's line,
// a funnel's edges), kept with their pixels: the painter that first draws the batch works out
// the pixels of every segment that lies inside the raster as runs of rows, merged where they
// touch, and every later paint writes those runs cut to its clip. A segment that reaches past
// the raster is drawn one by one as DrawLine draws it. One colour, so the order of the
// segments does not show; the trace still lists every segment in its order.

#include <cstdint>
#include <vector>

#include "shell/Colour.h"
#include "shell/Rect.h"

namespace kelvask {

class SegmentBatch {
 public:
  // A line from one end point up to the other, which is not drawn.
  struct Segment {
    Point From, To;
    friend bool operator==(const Segment&, const Segment&) = default;
  };

  SegmentBatch() = default;
  SegmentBatch(std::vector<Segment> segments, int width, Colour colour)
      : segments_(std::move(segments)), width_(width), colour_(colour) {}

  [[nodiscard]] const std::vector<Segment>& Segments() const { return segments_; }
  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] Colour Ink() const { return colour_; }

 private:
  friend class Painter;
  struct Run {
    int Row, Left, Right;  // columns Left .. Right - 1
  };
  std::vector<Segment> segments_;
  int width_ = 1;
  Colour colour_ = Colour::Black;
  // Worked out by the first painter that draws the batch; the pixels of a segment do not
  // depend on the painter, nor, inside the raster, on its clip.
  mutable bool prepared_ = false;
  mutable std::vector<Run> runs_;                // by row, then column
  mutable std::vector<std::uint32_t> loose_;     // the segments drawn one by one, in order
};

}  // namespace kelvask
