#pragma once
// The glyphs of the system font (shell/Font.h) as pixels: every row of a glyph's cell in one
// ink over the LightGray ground, kRowPixels wide, the ground beyond the advance. Where the
// processor lacks AVX-512 (shell/GlyphRows.h), PutText copies these rows in pieces of a fixed
// size instead of setting a glyph's pixels one by one, a loop whose length the processor
// cannot guess; with it, only the ink is taken from here. The glyphs in an ink are made, all
// of them, the first time any painter asks for that ink, and kept for the program's life: they
// depend on nothing but the font and the colour, so every window shares them, and a window
// that opens neither allocates nor makes them again.

#include <array>
#include <memory>

#include "shell/Colour.h"
#include "shell/Font.h"  // and the glyph table

namespace kelvask {

class FontInks {
 public:
  static constexpr int kRowPixels = 16;  // a glyph row is at most 16 pixels (shell/Font.h)

  // The glyphs in one ink.
  class Inked {
   public:
    explicit Inked(Rgb ink);
    // The kGlyphCellHeight rows of kRowPixels pixels of the glyph of c (after DrawnChar).
    [[nodiscard]] const Rgb* RowsOf(char c) const {
      const auto index = static_cast<std::size_t>(static_cast<unsigned char>(DrawnChar(c)) - kFirstGlyph);
      return pixels_.get() + index * kGlyphPixels;
    }
    [[nodiscard]] Rgb Ink() const { return ink_; }

   private:
    static constexpr std::size_t kGlyphPixels = std::size_t{kGlyphCellHeight} * kRowPixels;
    std::unique_ptr<Rgb[]> pixels_;  // kGlyphCount glyphs of kGlyphCellHeight rows
    Rgb ink_;
  };

  // The glyphs in `ink`, made once for the whole program (safe from any thread).
  [[nodiscard]] const Inked& In(Colour ink) const;
};

}  // namespace kelvask
