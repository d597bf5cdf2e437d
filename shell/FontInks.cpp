#include "shell/FontInks.h"

#include "shell/Raster.h"

namespace kelvask {

FontInks::Inked::Inked(Rgb ink)
    : ink_(ink), pixels_(std::make_unique_for_overwrite<Rgb[]>(kGlyphCount * kGlyphPixels)) {}

void FontInks::Inked::Make(std::size_t index) {
  const FontGlyph& glyph = kSystemFontGlyphs[index];
  Rgb* rows = pixels_.get() + index * kGlyphPixels;
  for (int row = 0; row < kGlyphCellHeight; ++row)
    for (int column = 0; column < kRowPixels; ++column)
      rows[row * kRowPixels + column] = (glyph.Rows[row] >> column) & 1u ? ink_ : Raster::kGround;
  made_[index] = true;
}

FontInks::Inked& FontInks::In(Colour ink) {
  auto& inked = inks_[static_cast<std::size_t>(ink)];
  if (!inked) inked = std::make_unique<Inked>(ToRgb(ink));
  return *inked;
}

}  // namespace kelvask
