#pragma once
// What a raster has drawn on since its last whole fill, to answer whether an area still shows
// nothing but that fill: a window's erase of a table cell or a text box over ground nothing
// has touched then writes nothing. Every area drawn on marks the 8 x 8 tiles it touches, one
// byte a tile, which answer at once for an area whose tiles nothing touched; the first 128
// areas are also kept as they are, so that a large area beside a drawing, on a tile it
// shares, is still told apart exactly. A mark never misses a pixel. Every primitive drawn on
// a raster that keeps track marks, so marking is a few stores.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "shell/Rect.h"

namespace kelvask {

template <int Width, int Height>
class DrawnTiles {
 public:
  static constexpr int kTile = 8;  // a table's cells sit between its lines at least a tile apart
  static constexpr int kColumns = (Width + kTile - 1) / kTile;
  static constexpr int kRows = (Height + kTile - 1) / kTile;

  void Clear() {
    tiles_.fill(0);
    areaCount_ = 0;
  }
  void MarkAll() {
    tiles_.fill(1);
    areaCount_ = kAreas + 1;
  }
  // `area` is inside the raster and not empty: not checked.
  void Mark(const Rect& area) {
    if (areaCount_ < kAreas) areas_[areaCount_] = area;
    if (areaCount_ <= kAreas) ++areaCount_;
    const Span s = SpanOf(area);
    for (std::size_t row = s.FirstRow; row <= s.LastRow; ++row) {
      std::uint8_t* tile = &tiles_[row * kColumns];
      if (s.LastColumn - s.FirstColumn < 4) {
        for (std::size_t c = s.FirstColumn; c <= s.LastColumn; ++c) tile[c] = 1;
      } else {
        std::memset(tile + s.FirstColumn, 1, s.LastColumn - s.FirstColumn + 1);
      }
    }
  }
  [[nodiscard]] bool AnyMarked(const Rect& area) const {
    const Span s = SpanOf(area);
    for (std::size_t row = s.FirstRow; row <= s.LastRow; ++row) {
      const std::uint8_t* tile = &tiles_[row * kColumns];
      for (std::size_t c = s.FirstColumn; c <= s.LastColumn; ++c)
        if (tile[c] != 0) return area.Width() * area.Height() < kExactFrom || AnyAreaMeets(area);
    }
    return false;
  }

 private:
  struct Span {
    std::size_t FirstRow, LastRow, FirstColumn, LastColumn;  // of tiles, inclusive
  };
  static Span SpanOf(const Rect& area) {
    const auto tile = [](int pixel) { return static_cast<std::size_t>(pixel) / kTile; };
    return {tile(area.Top), tile(area.Bottom - 1), tile(area.Left), tile(area.Right - 1)};
  }
  [[nodiscard]] bool AnyAreaMeets(const Rect& area) const {
    if (areaCount_ > kAreas) return true;  // not all kept: the tiles' answer stands
    for (std::size_t i = areaCount_; i-- > 0;)  // the newest first: drawing goes on near itself
      if (!areas_[i].Intersected(area).Empty()) return true;
    return false;
  }

  static constexpr std::size_t kAreas = 128;
  // The kept areas are looked through only for an area this large, whose fill costs more
  // than the look.
  static constexpr int kExactFrom = 8192;
  std::array<std::uint8_t, static_cast<std::size_t>(kColumns * kRows)> tiles_{};
  std::size_t areaCount_ = 0;  // kAreas + 1 once more were drawn on than are kept
  std::array<Rect, kAreas> areas_;
};

}  // namespace kelvask
