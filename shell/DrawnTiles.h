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
    const std::size_t n = s.LastColumn - s.FirstColumn + 1;
    for (std::size_t row = s.FirstRow; row <= s.LastRow; ++row) {
      std::uint8_t* tile = &tiles_[row * kColumns + s.FirstColumn];
      if (n < 8) {
        for (std::size_t c = 0; c < n; ++c) tile[c] = 1;
        continue;
      }
      // Eight tiles a store; the last store ends at the span's end, over tiles already set.
      constexpr std::uint64_t kOnes = 0x0101010101010101;
      for (std::size_t c = 0; c + 8 <= n; c += 8) std::memcpy(tile + c, &kOnes, 8);
      std::memcpy(tile + n - 8, &kOnes, 8);
    }
  }
  [[nodiscard]] bool AnyMarked(const Rect& area) const {
    const Span s = SpanOf(area);
    const std::size_t n = s.LastColumn - s.FirstColumn + 1;
    bool any = false;
    for (std::size_t row = s.FirstRow; row <= s.LastRow && !any; ++row) {
      const std::uint8_t* tile = &tiles_[row * kColumns + s.FirstColumn];
      if (n < 8) {
        for (std::size_t c = 0; c < n; ++c) any = any || tile[c] != 0;
        continue;
      }
      std::uint64_t word = 0, part = 0;
      for (std::size_t c = 0; c + 8 <= n; c += 8) std::memcpy(&part, tile + c, 8), word |= part;
      std::memcpy(&part, tile + n - 8, 8);
      any = (word | part) != 0;
    }
    return any && (area.Width() * area.Height() < kExactFrom || AnyAreaMeets(area));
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
