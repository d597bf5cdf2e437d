#pragma once
// A window's client area: its pixels (shell/Raster.h), the painter that draws on them
// (shell/Painter.h, with the pixel rules) and the trace recorder the painter reports to
// (shell/TraceRecorder.h). The canvas owns the three and keeps them together; drawing goes
// through `Paint()`.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Painter.h"
#include "shell/Raster.h"
#include "shell/TraceRecorder.h"

namespace kelvask {

class Canvas {
 public:
  static constexpr int Width = Raster::Width;
  static constexpr int Height = Raster::Height;
  static constexpr Rect kFullRect = Painter::kFullRect;
  static constexpr Rect kRepaintRect = Painter::kRepaintRect;

  Canvas();
  ~Canvas();
  // A copy has its own pixels, painter and recorder (recording to the same sink, if any).
  Canvas(const Canvas& other);
  Canvas& operator=(const Canvas& other);

  [[nodiscard]] Painter& Paint() { return painter_; }
  [[nodiscard]] const Raster& Pixmap() const { return raster_; }

  // --- Passes (Painter::BeginPass, Painter::RunImmediate).
  void BeginPass(PassKind kind, bool erase) { painter_.BeginPass(kind, erase); }
  void RunImmediate(const std::function<void(Canvas&)>& operation) {
    painter_.RunImmediate([&](Painter&) { operation(*this); });
  }
  [[nodiscard]] Rect Clip() const { return painter_.Clip(); }

  // --- Primitives, as the painter's.
  void SetTextColour(Colour colour) { painter_.SetTextColour(colour); }
  void DrawLine(Point from, Point to, PenStyle style, int width, Colour colour) {
    painter_.DrawLine(from, to, style, width, colour);
  }
  void FillBox(const Rect& box, int width, Colour colour) { painter_.FillBox(box, width, colour); }
  void DrawFrame(const Rect& box, int width, Colour colour) { painter_.DrawFrame(box, width, colour); }
  void DrawFrame(Point corner, Point oppositeCorner, int width, Colour colour) {
    painter_.DrawFrame(corner, oppositeCorner, width, colour);
  }
  void PutText(Point at, std::string_view text) { painter_.PutText(at, text); }
  void PutText(Point at, std::string_view text, int cells) { painter_.PutText(at, text, cells); }
  void DrawBitmap(Point at, const Bitmap& bitmap) { painter_.DrawBitmap(at, bitmap); }
  void RoundRect(const Rect& box, int ellipseWidth, int ellipseHeight, Colour colour) {
    painter_.RoundRect(box, ellipseWidth, ellipseHeight, colour);
  }

  // --- Pixels.
  [[nodiscard]] Rgb Pixel(int x, int y) const { return raster_.Pixel(x, y); }  // LightGray outside
  [[nodiscard]] bool Is(int x, int y, Colour colour) const { return Pixel(x, y) == ToRgb(colour); }
  [[nodiscard]] const std::vector<Rgb>& Pixels() const { return raster_.Pixels(); }
  void Clear(Colour colour) { raster_.Fill(ToRgb(colour)); }  // the whole surface, ignoring the clip

  // --- Trace: one line per primitive call while a sink is set (shell/TraceRecorder.h).
  void SetTrace(std::vector<std::string>* sink) {
    recorder_.SetSink(sink);
    painter_.ObserverChanged();
  }

 private:
  Raster raster_;
  TraceRecorder recorder_;
  Painter painter_;
};

}  // namespace kelvask
