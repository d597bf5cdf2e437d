#pragma once
// A window's client area: its pixels (shell/Raster.h), the painter that draws on them
// (shell/Painter.h, with the pixel rules) and the trace recorder the painter reports to
// (shell/TraceRecorder.h). The canvas owns the three and keeps them together; drawing goes
// through `Draw()`; the pixels are read through the questions below.

#include <cstdint>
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

  // What draws on the canvas: passes, clip, text colour and the primitives.
  [[nodiscard]] Painter& Draw() {
    ++drawings_;
    return painter_;
  }
  // How many times drawing began on the canvas (Draw, Clear): a window tells by it whether
  // anything drew on its canvas since its own last pass.
  [[nodiscard]] std::uint64_t Drawings() const { return drawings_; }
  [[nodiscard]] const Raster& Pixmap() const { return raster_; }

  // --- Pixels.
  [[nodiscard]] Rgb Pixel(int x, int y) const { return raster_.Pixel(x, y); }  // LightGray outside
  [[nodiscard]] bool Is(int x, int y, Colour colour) const { return Pixel(x, y) == ToRgb(colour); }
  [[nodiscard]] const PixelBuffer& Pixels() const { return raster_.Pixels(); }
  void Clear(Colour colour) {
    ++drawings_;
    raster_.Fill(ToRgb(colour));
  }  // the whole surface, ignoring the clip

  // --- Trace: one line per primitive call while a sink is set (shell/TraceRecorder.h).
  void SetTrace(std::vector<std::string>* sink) {
    recorder_.SetSink(sink);
    painter_.ObserverChanged();
  }
  [[nodiscard]] bool Tracing() const { return recorder_.Listening(); }

 private:
  Raster raster_;
  TraceRecorder recorder_;
  Painter painter_;
  std::uint64_t drawings_ = 0;
};

}  // namespace kelvask
