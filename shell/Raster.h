#pragma once
// The pixel storage of a window's client area: 640 x 440 pixels in the desktop's 32-bit
// order (shell/Colour.h), row after row with no gap between rows. A raster only holds
// pixels: it answers checked reads and writes, hands out rows, and fills rectangles it is
// given. Clipping, pens, text and passes belong to the painter (shell/Painter.h).
//
// A new raster is LightGray. Its buffer comes from a small pool of the buffers that rasters
// released before, so a window that opens allocates nothing and takes no page faults. A fill
// of the whole raster is only noted, and written when the raster is next read or drawn on;
// a fill in the colour the raster is still wholly owed changes nothing and writes nothing. A
// window's erase followed by its frame's LightGray brush so writes its pixels once.

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "shell/Colour.h"
#include "shell/PixelBuffer.h"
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
  [[nodiscard]] const PixelBuffer& Pixels() const;

  // The first pixel of row y, 0 <= y < Height; not checked. Rows follow each other.
  [[nodiscard]] Rgb* Row(int y) {
    if (owed_) Settle();
    return pixels_.data() + static_cast<std::ptrdiff_t>(y) * Width;
  }
  // Fills `area`, which must lie inside the raster: not checked, callers clip first.
  void FillInside(const Rect& area, Rgb colour);  // below: inline, every fill goes through it
  // Fills the whole raster (noted now, written when the pixels are next wanted).
  void Fill(Rgb colour);
  // Whether the raster is wholly `colour` by a fill it has not written yet: drawing that
  // colour anywhere on it changes nothing.
  [[nodiscard]] bool Owes(Rgb colour) const { return owed_ && owedColour_ == colour; }

 private:
  void Settle() const;  // writes the fill the raster still owes

  mutable PixelBuffer pixels_;
  mutable bool owed_ = true;
  mutable Rgb owedColour_ = kGround;
};

// n pixels of one colour from p, at the speed of the memory: a short run inline, a long one
// through the C library's fill of 32-bit words.
void FillLongRun(Rgb* p, int n, Rgb colour);
inline void FillPixels(Rgb* p, int n, Rgb colour) {
  constexpr int kLongRun = 64;
  if (n >= kLongRun) {
    FillLongRun(p, n, colour);
    return;
  }
  // As 32-bit words, which the compiler turns into wide stores of the colour broadcast in a
  // register (a prepared run in memory would be read back at every call).
  const auto word = std::bit_cast<std::uint32_t>(colour);
  for (int i = 0; i < n; ++i) std::memcpy(static_cast<void*>(p + i), &word, sizeof word);
}

namespace raster_detail {

// Rows of a narrow rectangle, N pixels each: one fixed-size copy of a prepared row per row.
template <std::size_t N>
void FillNarrowRows(Rgb* row, int rows, Rgb colour) {
  Rgb pattern[N];
  for (auto& p : pattern) p = colour;
  for (int r = 0; r < rows; ++r, row += Raster::Width) std::memcpy(row, pattern, sizeof pattern);
}

}  // namespace raster_detail

inline void Raster::FillInside(const Rect& area, Rgb colour) {
  if (Owes(colour)) return;
  if (area == kBounds) {
    Fill(colour);
    return;
  }
  const int n = area.Width(), rows = area.Height();
  Rgb* row = Row(area.Top) + area.Left;
  using raster_detail::FillNarrowRows;
  switch (n) {
    case 1: FillNarrowRows<1>(row, rows, colour); return;
    case 2: FillNarrowRows<2>(row, rows, colour); return;
    case 3: FillNarrowRows<3>(row, rows, colour); return;
    case 4: FillNarrowRows<4>(row, rows, colour); return;
    case 5: FillNarrowRows<5>(row, rows, colour); return;
    case 6: FillNarrowRows<6>(row, rows, colour); return;
    case 7: FillNarrowRows<7>(row, rows, colour); return;
    default: break;
  }
  if (n == Width) {  // whole rows follow each other: one run
    FillPixels(row, n * rows, colour);
    return;
  }
  for (int r = 0; r < rows; ++r, row += Width) FillPixels(row, n, colour);
}

}  // namespace kelvask
