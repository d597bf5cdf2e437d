#pragma once
// The painter: draws on a raster (shell/Raster.h) with the old desktop's pixel rules, and
// holds the drawing state of a pass (its clip rectangle and text colour). Every primitive
// opens the same way: report the call to the observer, hold coordinates in the 16-bit range
// (-32768 .. 32767, as the old desktop did), intersect with the clip, return when nothing is
// left; only then its loop. So no coordinate can write outside the raster.
//
// Rectangles follow the one convention of shell/Rect.h: right and bottom exclusive.
//
// Pixel rules, with "x - lo .. x + hi" the cross-section of a pen of width w, lo = (w-1)/2 and
// hi = w/2 (width 1 covers x, 2 covers x..x+1, 3 covers x-1..x+1, 4 x-1..x+2, 5 x-2..x+2):
//   - DrawLine: the end point is never drawn. Width 1 steps one pixel along the major axis
//     from the start point, the minor coordinate rounded half up. A wider pen is centred on
//     the geometric line and has flat ends: a horizontal line (x1, y)-(x2, y) with x1 < x2
//     covers x1..x2-1 by y-lo..y+hi, a vertical one likewise; a slanted one covers the pixels
//     whose centres lie in the band of width w about the line between its two end points.
//     So DrawLine({x, 355}, {x, 356}, width 3) is a 3 x 1 stub at y = 355, and a bar
//     DrawLine({x, 355}, {x, y}, width 3) ends one pixel below the tick at y.
//   - Dotted pens (width 1): steps 0-2 of every 6 from the start point in the colour, steps
//     3-5 LightGray (the background is always opaque). A dotted pen wider than 1 draws solid.
//     Width 0 or less draws as width 1.
//   - FillBox(box): the interior is filled LightGray and the border is drawn centred on the
//     outline, the box's own pixel edges (box.Left, box.Top)-(box.Right-1, box.Bottom-1): each
//     edge covers its outline row or column -lo..+hi, the corners closed. FillBox({1, 1, 637,
//     439}, width 3) is a border at x 0..2 and 635..637, y 0..2 and 437..439 around a LightGray
//     inside. Crossed edges are put in order first; a box of no width draws nothing.
//   - DrawFrame(box): exactly the border FillBox draws about the same box, the interior
//     untouched; at width 1 it is the four lines round the outline. DrawFrame(corner,
//     opposite) takes the outline's two corners inclusive, in any order.
//   - PutText: the cells of the characters are filled LightGray, then the 1-bit glyphs are
//     set in the text colour (shell/Font.h).
//   - RoundRect: pen and brush in one colour, so a filled rectangle whose corners are cut by
//     quarters of the ellipse; a pixel is inside when its centre is.

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "shell/FontInks.h"
#include "shell/PaintObserver.h"
#include "shell/PaintTypes.h"
#include "shell/Raster.h"
#include "shell/SegmentBatch.h"

namespace kelvask {

class Painter {
 public:
  static constexpr Rect kFullRect = Raster::kBounds;
  static constexpr Rect kRepaintRect{3, 3, 637, 394};

  // Draws on `raster`, reporting to `observer` when one is given; both outlive the painter.
  explicit Painter(Raster& raster, PaintObserver* observer = nullptr)
      : raster_(&raster), observer_(observer), describing_(observer && observer->Listening()) {}
  // The same drawing state over another raster (a copied canvas).
  void Rebind(Raster& raster, PaintObserver* observer) {
    raster_ = &raster, observer_ = observer;
    ObserverChanged();
  }
  // To be called when the observer starts or stops listening to primitive calls: the painter
  // asks once, not at every call.
  void ObserverChanged() { describing_ = observer_ && observer_->Listening(); }

  // --- Passes: each begins with the text colour Black and the clip of its kind.
  // `erase` fills the clip LightGray first (the class background of a shown or uncovered window).
  void BeginPass(PassKind kind, bool erase);
  // Runs an immediate operation inside the current pass: full-surface clip, its own text
  // colour; the previous clip and text colour come back afterwards.
  void RunImmediate(const std::function<void(Painter&)>& operation);
  [[nodiscard]] Rect Clip() const { return clip_; }

  // --- Primitives.
  void SetTextColour(Colour colour);
  void DrawLine(Point from, Point to, PenStyle style, int width, Colour colour);
  // The solid lines (x, fromY)-(x, toY) for each x in turn, as that many DrawLine calls, with
  // the pixels written row by row across all of them (one colour, so the order of the lines
  // does not show, and lines side by side are one run of a row): a chart of many uprights, or
  // a block of one-pixel lines, walks the raster once, not once per line.
  void DrawUprights(std::span<const int> xs, int fromY, int toY, int width, Colour colour);
  // DrawLine(s.From, s.To, PenStyle::Solid, batch.Width(), batch.Ink()) for each segment of
  // the batch in turn, with the same pixels and trace: a graph of hundreds of short steps pays
  // for its runs of pixels, worked out once, not for each step at every paint.
  void DrawSegments(const SegmentBatch& batch);
  void FillBox(const Rect& box, int width, Colour colour);
  // A box for FillBoxes, in its own colour.
  struct InkedBox {
    Rect Box;
    Colour Ink = Colour::Black;
  };
  // FillBox(box.Box, width, box.Ink) for each box in turn, with the same pixels and trace: a
  // field of many small marks pays one call, not one per mark.
  void FillBoxes(std::span<const InkedBox> boxes, int width);
  void DrawFrame(const Rect& box, int width, Colour colour);
  void DrawFrame(Point corner, Point oppositeCorner, int width, Colour colour);
  // The text in cells from its top-left corner `at`.
  void PutText(Point at, std::string_view text);
  // The first `cells` characters of the text, blank-padded when it is shorter.
  void PutText(Point at, std::string_view text, int cells);
  void DrawBitmap(Point at, const Bitmap& bitmap);
  // A filled rectangle with corners that are quarters of an ellipse (the main window's panel).
  void RoundRect(const Rect& box, int ellipseWidth, int ellipseHeight, Colour colour);

 private:
  // Each of these clips to clip_ before its loop; coordinates are already 16-bit.
  void FillRect(Rect area, Rgb colour);
  // The pixels of FillBox(box, width, colour); width at least 1.
  void Box(const Rect& box, int width, Rgb colour);
  // The outline with corners (x1, y1)-(x2, y2) inclusive; `hole`, when given, fills what the
  // pen leaves inside it.
  void Border(int x1, int y1, int x2, int y2, int width, Rgb colour, const Rgb* hole = nullptr);
  void Line(int x1, int y1, int x2, int y2, PenStyle style, int width, Rgb colour);
  void ThinLine(int x1, int y1, int x2, int y2, bool dotted, Rgb colour);
  void WideLine(int x1, int y1, int x2, int y2, int width, Rgb colour);
  // Works out the runs of a batch's segments that lie inside the raster (shell/SegmentBatch.h).
  void PrepareSegments(const SegmentBatch& batch);
  // Writes the batch's runs cut to the clip, the one pixel-writing loop of DrawSegments.
  void WriteSegmentRuns(const SegmentBatch& batch, Rgb colour);
  [[nodiscard]] bool Describing() const { return describing_; }

  // The rows of a wide slanted segment relative to its start point, unclipped: the same for
  // every segment of one shape, so a graph of many short segments works each shape out once.
  struct Run {
    int Row, First, Last;  // offsets from the start point; columns inclusive
  };
  struct Footprint {
    int Dx = 0, Dy = 0, Width = 0;  // width 0: a slot that holds no shape yet
    Rect Reach;  // the offsets the runs cover: a segment whose start point puts it inside the clip needs no cutting
    std::vector<Run> Runs;
    // The runs as stores from the start point, for a segment that needs no cutting: two pixels
    // at each offset of Pairs (overlapping where a run is odd), one at each of Singles.
    std::vector<int> Pairs, Singles;
    void WorkOut(int dx, int dy, int width);  // becomes the footprint of that shape
  };
  const Footprint& FootprintOf(int dx, int dy, int width);

  Raster* raster_;
  PaintObserver* observer_;
  bool describing_ = false;  // the observer listens to primitive calls
  Rect clip_ = kFullRect;
  Colour textColour_ = Colour::Black;
  PassKind pass_ = PassKind::Paint;
  std::vector<Footprint> footprints_;  // a small cache by shape: two slots in each of its sets
  FontInks inks_;                      // the glyphs as pixels in each text colour, shared by all painters
};

}  // namespace kelvask
