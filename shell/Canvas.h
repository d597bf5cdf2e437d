#pragma once
// A window's client area as a raster of our own, 640 x 440 pixels in the desktop's 32-bit order
// (blue, green, red, unused; see Colour.h), and the drawing
// primitives every view uses, with the old desktop's pixel rules. Every write goes through
// the clip rectangle, so no coordinate in the 16-bit range can write outside the surface
// (coordinates beyond that range are held at -32768 or 32767). The canvas can also record
// each primitive call as a line of text (the trace, format in README.md).
//
// Pixel rules, with "x - lo .. x + hi" the cross-section of a pen of width w, lo = (w-1)/2 and
// hi = w/2 (width 1 covers x, 2 covers x..x+1, 3 covers x-1..x+1, 4 x-1..x+2, 5 x-2..x+2):
//   - Rectangles are right and bottom exclusive.
//   - DrawLine: the end point is never drawn. Width 1 steps one pixel along the major axis
//     from the start point, the minor coordinate rounded half up. A wider pen is centred on
//     the geometric line and has flat ends: a horizontal line (x1, y)-(x2, y) with x1 < x2
//     covers x1..x2-1 by y-lo..y+hi, a vertical one likewise; a slanted one covers the pixels
//     whose centres lie in the band of width w about the line between its two end points.
//     So DrawLine(x, 355, x, 356, width 3) is a 3 x 1 stub at y = 355, and a bar
//     DrawLine(x, 355, x, y, width 3) ends one pixel below the tick at y.
//   - Dotted pens (width 1): steps 0-2 of every 6 from the start point in the colour, steps
//     3-5 LightGray (the background is always opaque). A dotted pen wider than 1 draws solid.
//     Width 0 or less draws as width 1.
//   - FillBox(l, t, r, b): the interior is filled LightGray and the border is drawn centred
//     on the outline (l, t)-(r-1, b-1): each edge covers its outline row or column -lo..+hi,
//     the corners closed. FillBox(1, 1, 637, 439, width 3) is a border at x 0..2 and 635..637,
//     y 0..2 and 437..439 around a LightGray inside. A rectangle of no width draws nothing.
//   - DrawFrame(x1, y1, x2, y2): the four lines (x1,y1)->(x2,y1)->(x2,y2)->(x1,y2)->(x1,y1)
//     of the pen, joined square at the corners, so a frame is exactly the border FillBox
//     draws about the same outline, and the interior is untouched; at width 1 it is exactly
//     the four lines. DrawFrame(1, 1, 636, 438, w) and FillBox(1, 1, 637, 439, w) draw the
//     same border.
//   - PutText: the cells of the count characters are filled LightGray, then the 1-bit
//     glyphs are set in the text colour (shell/Font.h).
//   - RoundRect: pen and brush in one colour, so a filled rectangle whose corners are cut by
//     quarters of the ellipse; a pixel is inside when its centre is.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Colour.h"

namespace kelvask {

// Right and bottom exclusive.
struct Rect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  [[nodiscard]] bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  [[nodiscard]] bool Empty() const { return Right <= Left || Bottom <= Top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

enum class PenStyle : std::uint8_t { Solid, Dotted };

// Paint: the window's paint routine over the whole client area (after an erase when the
// window is shown or uncovered). Repaint: the paint routine after `RepaintClient`, clipped
// to kRepaintRect, no erase. Immediate: an operation drawing at once outside the paint cycle.
enum class PassKind : std::uint8_t { Paint, Repaint, Immediate };

// A bitmap in the program's colours, copied unchanged by DrawBitmap.
struct Bitmap {
  std::string Name;
  int Width = 0, Height = 0;
  std::vector<Rgb> Pixels;  // row-major
};

class Canvas {
 public:
  static constexpr int Width = 640;
  static constexpr int Height = 440;
  static constexpr Rect kFullRect{0, 0, Width, Height};
  static constexpr Rect kRepaintRect{3, 3, 637, 394};

  Canvas();

  // --- Passes: each begins with the text colour Black and the clip of its kind.
  // `erase` fills the clip LightGray first (the class background of a shown or uncovered window).
  void BeginPass(PassKind kind, bool erase);
  // Runs an immediate operation inside the current pass: full-surface clip, its own text
  // colour; the previous clip and text colour come back afterwards.
  void RunImmediate(const std::function<void(Canvas&)>& operation);
  [[nodiscard]] Rect Clip() const { return clip_; }

  // --- Primitives.
  void SetTextColour(Colour colour);
  void DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Colour colour);
  void FillBox(int left, int top, int right, int bottom, int width, Colour colour);
  void DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour);
  // The first `count` characters of text (blank-padded if shorter) at the cell's top-left corner.
  void PutText(int x, int y, std::string_view text, int count);
  void DrawBitmap(int x, int y, const Bitmap& bitmap);
  // A filled rectangle with corners that are quarters of an ellipse (the main window's panel).
  void RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight, Colour colour);

  // --- Pixels.
  [[nodiscard]] Rgb Pixel(int x, int y) const;  // LightGray outside the surface
  [[nodiscard]] bool Is(int x, int y, Colour colour) const { return Pixel(x, y) == ToRgb(colour); }
  [[nodiscard]] const std::vector<Rgb>& Pixels() const { return pixels_; }
  void Clear(Colour colour);  // the whole surface, ignoring the clip

  // --- Trace: one line per primitive call while a sink is set (see README for the format).
  // Each pass starts with a line "Pass paint|repaint|immediate"; after an immediate operation
  // run inside a pass, the enclosing pass's line comes again before its next call.
  void SetTrace(std::vector<std::string>* sink) { trace_ = sink; }

 private:
  // Each of these clips to clip_ before its loop; coordinates are already 16-bit.
  void FillRect(int left, int top, int right, int bottom, Rgb colour);
  void Border(int x1, int y1, int x2, int y2, int width, Rgb colour);  // outline corners inclusive
  void Line(int x1, int y1, int x2, int y2, PenStyle style, int width, Rgb colour);
  void ThinLine(int x1, int y1, int x2, int y2, bool dotted, Rgb colour);
  void WideLine(int x1, int y1, int x2, int y2, int width, Rgb colour);
  void Record(std::string line);

  std::vector<Rgb> pixels_;
  Rect clip_ = kFullRect;
  Colour textColour_ = Colour::Black;
  PassKind pass_ = PassKind::Paint;
  std::vector<std::string>* trace_ = nullptr;
  std::string resumeTrace_;  // the enclosing pass's line, written before its next call
};

}  // namespace kelvask
