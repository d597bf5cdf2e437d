#pragma once
// Which 8 x 8 tiles of a raster have been drawn on since its last whole fill: one bit a tile,
// 80 tiles a row of tiles in two words. It answers whether an area still shows nothing but
// that fill, so that a window's erase of a table cell or a text box over ground nothing has
// touched writes nothing. Marks are kept by tile, so they may take in pixels near a drawing;
// they never miss one.

#include <array>
#include <cstddef>
#include <cstdint>

#include "shell/Rect.h"

namespace kelvask {

template <int Width, int Height>
class DrawnTiles {
 public:
  static constexpr int kTile = 8;  // a table's cells sit between its lines at least a tile apart
  static constexpr int kColumns = (Width + kTile - 1) / kTile;
  static constexpr int kRows = (Height + kTile - 1) / kTile;
  static_assert(kColumns <= 128, "a row of tiles fits in two words");

  void Clear() { rows_ = {}; }
  void MarkAll() {
    for (auto& row : rows_) row = {~std::uint64_t{0}, ~std::uint64_t{0}};
  }
  // `area` is inside the raster and not empty: not checked.
  void Mark(const Rect& area) {
    const Masks m = MasksOf(area);
    for (int t = area.Top / kTile; t <= (area.Bottom - 1) / kTile; ++t) {
      rows_[static_cast<std::size_t>(t)][0] |= m.Low;
      rows_[static_cast<std::size_t>(t)][1] |= m.High;
    }
  }
  [[nodiscard]] bool AnyMarked(const Rect& area) const {
    const Masks m = MasksOf(area);
    for (int t = area.Top / kTile; t <= (area.Bottom - 1) / kTile; ++t) {
      const auto& row = rows_[static_cast<std::size_t>(t)];
      if ((row[0] & m.Low) != 0 || (row[1] & m.High) != 0) return true;
    }
    return false;
  }

 private:
  struct Masks {
    std::uint64_t Low, High;  // tile columns 0..63, 64..127
  };
  // The bits of tile columns first..last that fall in the word of columns base..base+63.
  static std::uint64_t WordMask(int first, int last, int base) {
    if (last < base || first > base + 63) return 0;
    const int a = (first > base ? first : base) - base, b = (last < base + 63 ? last : base + 63) - base;
    return (~std::uint64_t{0} >> static_cast<unsigned>(63 - (b - a))) << static_cast<unsigned>(a);
  }
  static Masks MasksOf(const Rect& area) {
    const int first = area.Left / kTile, last = (area.Right - 1) / kTile;
    return {WordMask(first, last, 0), WordMask(first, last, 64)};
  }

  std::array<std::array<std::uint64_t, 2>, static_cast<std::size_t>(kRows)> rows_{};
};

}  // namespace kelvask
