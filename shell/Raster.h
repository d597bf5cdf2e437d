#pragma once
// The pixel storage of a window's client area: 640 x 440 pixels in the desktop's 32-bit
// order (shell/Colour.h), row after row with no gap between rows. A raster only holds
// pixels: it answers checked reads and writes, hands out rows, and fills rectangles it is
// given. Clipping, pens, text and passes belong to the painter (shell/Painter.h).
//
// A new raster is LightGray. Its buffer comes from a small pool of the buffers that rasters
// released before, so a window that opens allocates nothing and takes no page faults, and
// the LightGray ground is written only when the raster is read or drawn on before anything
// fills it whole: a window opens with a full erase, so its pixels are written once before
// it draws.

#include <vector>

#include "shell/Colour.h"
#include "shell/Rect.h"

namespace kelvask {

class Raster {
 public:
  static constexpr int Width = 640;
  static constexpr int Height = 440;
  static constexpr Rect kBounds{0, 0, Width, Height};
  static constexpr Rgb kGround{192, 192, 192};  // LightGray

  Raster();
  ~Raster();
  Raster(const Raster& other);
  Raster& operator=(const Raster& other);

  // The pixel at (x, y); LightGray outside the raster.
  [[nodiscard]] Rgb Pixel(int x, int y) const;
  // Sets one pixel; a point outside the raster is ignored.
  void SetPixel(int x, int y, Rgb colour);
  [[nodiscard]] const std::vector<Rgb>& Pixels() const;

  // The first pixel of row y, 0 <= y < Height; not checked. Rows follow each other.
  [[nodiscard]] Rgb* Row(int y) {
    if (groundOwed_) Settle();
    return pixels_.data() + static_cast<std::ptrdiff_t>(y) * Width;
  }
  // Fills `area`, which must lie inside the raster: not checked, callers clip first.
  void FillInside(const Rect& area, Rgb colour);
  // Fills the whole raster.
  void Fill(Rgb colour);

 private:
  void Settle() const;  // writes the ground a new raster still owes

  mutable std::vector<Rgb> pixels_;
  mutable bool groundOwed_ = true;
};

// n pixels of one colour from p, at the speed of the memory.
void FillPixels(Rgb* p, int n, Rgb colour);

}  // namespace kelvask
