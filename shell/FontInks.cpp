#include "shell/FontInks.h"

#include <atomic>
#include <mutex>

#include "shell/Raster.h"

namespace kelvask {

FontInks::Inked::Inked(Rgb ink)
    : pixels_(std::make_unique_for_overwrite<Rgb[]>(kGlyphCount * kGlyphPixels)), ink_(ink) {
  for (std::size_t index = 0; index < static_cast<std::size_t>(kGlyphCount); ++index) {
    const FontGlyph& glyph = kSystemFontGlyphs[index];
    Rgb* rows = pixels_.get() + index * kGlyphPixels;
    for (int row = 0; row < kGlyphCellHeight; ++row)
      for (int column = 0; column < kRowPixels; ++column)
        rows[row * kRowPixels + column] = (glyph.Rows[row] >> column) & 1u ? ink : Raster::kGround;
  }
}

namespace {

// Each ink's glyphs, made on first use; never destroyed, so a window painted during the
// program's exit still finds them.
struct SharedInks {
  std::array<std::once_flag, kColourCount> made;
  // Read once made without the once flag's call, which every text would otherwise pay.
  std::array<std::atomic<const FontInks::Inked*>, kColourCount> inked{};
};

SharedInks& Shared() {
  static SharedInks* shared = new SharedInks;
  return *shared;
}

}  // namespace

const FontInks::Inked& FontInks::In(Colour ink) const {
  SharedInks& shared = Shared();
  const auto at = static_cast<std::size_t>(ink);
  if (const Inked* made = shared.inked[at].load(std::memory_order_acquire)) return *made;
  std::call_once(shared.made[at], [&] { shared.inked[at].store(new Inked(ToRgb(ink)), std::memory_order_release); });
  return *shared.inked[at].load(std::memory_order_acquire);
}

}  // namespace kelvask
