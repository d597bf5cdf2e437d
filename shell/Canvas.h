#pragma once
// A window's client area as a raster of our own, 640 x 440 RGB pixels, and the drawing
// primitives every view uses, with the old desktop's pixel rules:
//   - rectangles are right and bottom exclusive;
//   - a line's end point is not drawn; wide pens (1..5 px) are centred on the geometric line;
//   - dotted pens (width 1) paint their gaps LightGray (3 pixels on, 3 off along the line);
//   - text is drawn on opaque LightGray cells in the current text colour.
// Every write goes through the clip rectangle, so no coordinate in the 16-bit range can
// write outside the surface. The canvas can also record each primitive call (the trace).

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
  void SetTrace(std::vector<std::string>* sink) { trace_ = sink; }

 private:
  void Plot(int x, int y, Rgb colour);
  void Record(std::string line);

  std::vector<Rgb> pixels_;
  Rect clip_ = kFullRect;
  Colour textColour_ = Colour::Black;
  std::vector<std::string>* trace_ = nullptr;
};

}  // namespace kelvask
