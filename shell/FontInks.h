#pragma once
// The glyphs of the system font (shell/Font.h) as pixels: every row of a glyph's cell in one
// ink over the LightGray ground, kRowPixels wide, the ground beyond the advance. PutText
// copies these rows in pieces of a fixed size instead of setting a glyph's pixels one by one,
// a loop whose length the processor cannot guess. A glyph is made in an ink the first time
// it is asked for in it, and kept.

#include <array>
#include <bitset>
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
    [[nodiscard]] const Rgb* RowsOf(char c) {
      const auto index = static_cast<std::size_t>(static_cast<unsigned char>(DrawnChar(c)) - kFirstGlyph);
      if (!made_[index]) Make(index);
      return pixels_.get() + index * kGlyphPixels;
    }

   private:
    static constexpr std::size_t kGlyphPixels = std::size_t{kGlyphCellHeight} * kRowPixels;
    void Make(std::size_t index);

    Rgb ink_;
    std::bitset<kGlyphCount> made_;
    std::unique_ptr<Rgb[]> pixels_;  // kGlyphCount glyphs of kGlyphCellHeight rows
  };

  FontInks() = default;
  // A copy starts empty: what the cache holds is made again when it is needed.
  FontInks(const FontInks&) {}
  FontInks& operator=(const FontInks&) { return *this; }

  [[nodiscard]] Inked& In(Colour ink);

 private:
  std::array<std::unique_ptr<Inked>, kColourCount> inks_;  // made when first used
};

}  // namespace kelvask
