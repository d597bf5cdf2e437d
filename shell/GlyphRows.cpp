#include "shell/GlyphRows.h"

#include <algorithm>
#include <cstring>

#include "shell/Font.h"
#include "shell/Raster.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KELVASK_WIDE_GLYPH_ROWS 1
#endif

namespace kelvask {
namespace {

// Eight pixels, in the stores any x86-64 processor has (two of 16 bytes).
struct NarrowStores {
  static void Eight(Rgb* to, const Rgb* from) { std::memcpy(static_cast<void*>(to), from, 8 * sizeof(Rgb)); }
};

// `rows` rows of a glyph's cell, `count` pixels each, from its rows of FontInks::kRowPixels.
// A cell whose fixed-size piece fits in `room` (the pixels from `to` up to the text's end or
// the clip) is copied in that piece: what it writes beyond its advance belongs to the next
// cells, which are drawn after it and write it again. Only the last cells and those the clip
// cuts are copied pixel-exact.
template <typename Stores>
[[gnu::always_inline]] inline void CopyGlyphRows(Rgb* to, const Rgb* from, int rows, int count, int room) {
  constexpr int kStride = FontInks::kRowPixels;
  if (count <= 8 && room >= 8) {
    if (rows == kFontCellHeight) {  // a whole cell, as nearly always: its rows unrolled
#pragma GCC unroll 16
      for (int row = 0; row < kFontCellHeight; ++row) Stores::Eight(to + row * Raster::Width, from + row * kStride);
      return;
    }
    for (int row = 0; row < rows; ++row, to += Raster::Width, from += kStride) Stores::Eight(to, from);
    return;
  }
  if (room >= kStride) {
    for (int row = 0; row < rows; ++row, to += Raster::Width, from += kStride) {
      Stores::Eight(to, from);
      Stores::Eight(to + 8, from + 8);
    }
    return;
  }
  // Exact: two pieces that overlap within the cell (both write the same pixels there), or
  // single pixels for the narrowest ends.
  for (int row = 0; row < rows; ++row, to += Raster::Width, from += kStride) {
    if (count >= 8) {
      Stores::Eight(to, from);
      Stores::Eight(to + count - 8, from + count - 8);
    } else if (count >= 4) {
      std::memcpy(static_cast<void*>(to), from, 4 * sizeof(Rgb));
      std::memcpy(static_cast<void*>(to + count - 4), from + count - 4, 4 * sizeof(Rgb));
    } else {
      for (int i = 0; i < count; ++i) to[i] = from[i];
    }
  }
}

template <typename Stores>
[[gnu::always_inline]] inline void CopyCells(Rgb* origin, const FontInks::Inked& glyphs, std::string_view text,
                                             int count, int firstRow, int rows, int shownLeft, int shownRight) {
  int left = 0;
  for (int i = 0; i < count && left < shownRight; ++i) {
    const char c = i < static_cast<int>(text.size()) ? DrawnChar(text[static_cast<std::size_t>(i)]) : ' ';
    const int advance = CharWidth(c);
    const int cellLeft = left;
    left += advance;
    if (left <= shownLeft) continue;
    const int from = std::max(shownLeft - cellLeft, 0);         // the cell's first column shown
    const int to = std::min(advance, shownRight - cellLeft);    // ... and its end
    const Rgb* source = glyphs.RowsOf(c) + firstRow * FontInks::kRowPixels + from;
    // A cell the clip cuts on the left is copied pixel-exact; others may use their room.
    const int room = from == 0 ? shownRight - cellLeft : to - from;
    CopyGlyphRows<Stores>(origin + cellLeft + from, source, rows, to - from, room);
  }
}

void CopyCellsNarrow(Rgb* origin, const FontInks::Inked& glyphs, std::string_view text, int count, int firstRow,
                     int rows, int shownLeft, int shownRight) {
  CopyCells<NarrowStores>(origin, glyphs, text, count, firstRow, rows, shownLeft, shownRight);
}

#ifdef KELVASK_WIDE_GLYPH_ROWS
// Eight pixels in one 32-byte store, where the processor has them: a text's cost is mostly
// its stores, and most glyphs are one piece of eight per row.
struct WideStores {
  [[gnu::target("avx2")]] static void Eight(Rgb* to, const Rgb* from) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)));
  }
};

[[gnu::target("avx2")]] void CopyCellsWide(Rgb* origin, const FontInks::Inked& glyphs, std::string_view text, int count,
                                           int firstRow, int rows, int shownLeft, int shownRight) {
  CopyCells<WideStores>(origin, glyphs, text, count, firstRow, rows, shownLeft, shownRight);
}

const bool kWideStores = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();
#endif

}  // namespace

bool HasWideGlyphStores() {
#ifdef KELVASK_WIDE_GLYPH_ROWS
  return kWideStores;
#else
  return false;
#endif
}

void CopyTextCellsWith(GlyphStores stores, Rgb* origin, const FontInks::Inked& glyphs, std::string_view text, int count,
                       int firstRow, int rows, int shownLeft, int shownRight) {
#ifdef KELVASK_WIDE_GLYPH_ROWS
  if (stores == GlyphStores::Wide && kWideStores)
    return CopyCellsWide(origin, glyphs, text, count, firstRow, rows, shownLeft, shownRight);
#endif
  CopyCellsNarrow(origin, glyphs, text, count, firstRow, rows, shownLeft, shownRight);
}

void CopyTextCells(Rgb* origin, const FontInks::Inked& glyphs, std::string_view text, int count, int firstRow, int rows,
                   int shownLeft, int shownRight) {
  CopyTextCellsWith(HasWideGlyphStores() ? GlyphStores::Wide : GlyphStores::Narrow, origin, glyphs, text, count,
                    firstRow, rows, shownLeft, shownRight);
}

}  // namespace kelvask
