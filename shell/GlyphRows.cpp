#include "shell/GlyphRows.h"

#include <algorithm>
#include <bit>
#include <cstdint>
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

// A text's rows made in registers from the font's bits, sixteen pixels at a time: for each
// 64-byte piece of a raster row the text covers, ink where a glyph's bit is set and the ground
// elsewhere, stored whole (only the columns shown at the text's ends). No glyph pixels are
// read, and a row of the text is one store per cache line instead of one or two per cell.
#define KELVASK_MASKED_TARGET "avx512f,avx512vl,avx512bw"

class MaskedTextRows {
 public:
  static constexpr int kPiece = 16;  // pixels of one store: one cache line
  // Every lane: the zero-masked forms of the shifts, which GCC's headers declare without an
  // unset register to start from.
  static constexpr __mmask16 kAll = 0xFFFF;

  [[gnu::target(KELVASK_MASKED_TARGET)]] MaskedTextRows(Rgb* origin, Rgb ink, int firstRow, int rows, int shownLeft,
                                                      int shownRight)
      : origin_(origin), firstRow_(firstRow), rows_(rows), shownLeft_(shownLeft), shownRight_(shownRight),
        ink_(_mm512_set1_epi32(std::bit_cast<int>(ink))),
        ground_(_mm512_set1_epi32(std::bit_cast<int>(Raster::kGround))) {
    // Pieces start where the raster's cache lines do.
    const auto column = static_cast<int>(reinterpret_cast<std::uintptr_t>(origin) / sizeof(Rgb) % kPiece);
    base_ = shownLeft - (shownLeft + column) % kPiece;
  }

  // Adds the glyph whose cell starts at column cellLeft, which is at or right of the cells
  // added before; the pieces left of it are stored first.
  [[gnu::target(KELVASK_MASKED_TARGET), gnu::always_inline]] void Add(const FontGlyph& glyph, int cellLeft) {
    while (cellLeft >= base_ + kPiece) Store();
    // The glyph's rows, one per lane: bit j of a lane is column base_ + j, 32 columns in all.
    const __m512i bits = _mm512_maskz_cvtepu16_epi32(kAll, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(glyph.Rows)));
    const int shift = cellLeft - base_;  // below 16; below 0 only for a cell the piece starts in
    bits_ = _mm512_or_si512(bits_, shift >= 0 ? _mm512_maskz_sll_epi32(kAll, bits, _mm_cvtsi32_si128(shift))
                                              : _mm512_maskz_srl_epi32(kAll, bits, _mm_cvtsi32_si128(-shift)));
  }
  // Stores the pieces still held, up to the right end shown.
  [[gnu::target(KELVASK_MASKED_TARGET)]] void Finish() {
    while (base_ < shownRight_) Store();
  }

 private:
  [[gnu::target(KELVASK_MASKED_TARGET), gnu::always_inline]] void Store() {
    alignas(64) std::uint32_t lanes[kFontCellHeight];
    _mm512_store_si512(lanes, bits_);
    const int from = std::max(shownLeft_ - base_, 0), to = std::min(shownRight_ - base_, kPiece);
    const auto shown = static_cast<__mmask16>(((1u << to) - 1u) & ~((1u << from) - 1u));
    // The piece's first pixel in the row firstRow_, reached as an address: at the raster's
    // first pixels it may lie before them, in columns left out of the store.
    auto at = reinterpret_cast<std::uintptr_t>(origin_) + static_cast<std::uintptr_t>(base_) * sizeof(Rgb);
    if (shown == 0xFFFFu && rows_ == kFontCellHeight) {  // as nearly always: the rows unrolled
#pragma GCC unroll 16
      for (int row = 0; row < kFontCellHeight; ++row) {
        const auto ink = static_cast<__mmask16>(lanes[row]);
        _mm512_storeu_si512(reinterpret_cast<void*>(at + static_cast<std::uintptr_t>(row) * Raster::Width * sizeof(Rgb)),
                            _mm512_mask_blend_epi32(ink, ground_, ink_));
      }
    } else if (shown == 0xFFFFu) {
      for (int row = 0; row < rows_; ++row, at += Raster::Width * sizeof(Rgb)) {
        const auto ink = static_cast<__mmask16>(lanes[firstRow_ + row]);
        _mm512_storeu_si512(reinterpret_cast<void*>(at), _mm512_mask_blend_epi32(ink, ground_, ink_));
      }
    } else {
      for (int row = 0; row < rows_; ++row, at += Raster::Width * sizeof(Rgb)) {
        const auto ink = static_cast<__mmask16>(lanes[firstRow_ + row]);
        _mm512_mask_storeu_epi32(reinterpret_cast<void*>(at), shown, _mm512_mask_blend_epi32(ink, ground_, ink_));
      }
    }
    bits_ = _mm512_maskz_srli_epi32(kAll, bits_, kPiece);
    base_ += kPiece;
  }

  Rgb* origin_;
  int firstRow_, rows_, shownLeft_, shownRight_;
  int base_;  // the column of the piece's first pixel, from the text's left edge
  __m512i ink_, ground_;
  __m512i bits_ = _mm512_setzero_si512();
};

[[gnu::target(KELVASK_MASKED_TARGET)]] void CopyCellsMasked(Rgb* origin, const FontInks::Inked& glyphs,
                                                           std::string_view text, int count, int firstRow, int rows,
                                                           int shownLeft, int shownRight) {
  MaskedTextRows pieces(origin, glyphs.Ink(), firstRow, rows, shownLeft, shownRight);
  int left = 0;
  for (int i = 0; i < count && left < shownRight; ++i) {
    const char c = i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] : ' ';
    const FontGlyph& glyph = Glyph(c);
    const int cellLeft = left;
    left += glyph.Advance;
    if (left > shownLeft) pieces.Add(glyph, cellLeft);
  }
  pieces.Finish();
}

const bool kWideStores = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();
const bool kMaskedStores = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512vl") != 0 &&
         __builtin_cpu_supports("avx512bw") != 0;
}();
#endif

}  // namespace

bool HasGlyphStores(GlyphStores stores) {
  switch (stores) {
    case GlyphStores::Narrow: return true;
#ifdef KELVASK_WIDE_GLYPH_ROWS
    case GlyphStores::Wide: return kWideStores;
    case GlyphStores::Masked: return kMaskedStores;
#endif
    default: return false;
  }
}

namespace {

using CellsCopy = void (*)(Rgb*, const FontInks::Inked&, std::string_view, int, int, int, int, int);

// The copy made with `stores`, or with the narrow ones where the processor lacks those.
CellsCopy CopyWith(GlyphStores stores) {
#ifdef KELVASK_WIDE_GLYPH_ROWS
  if (stores == GlyphStores::Masked && kMaskedStores) return CopyCellsMasked;
  if (stores == GlyphStores::Wide && kWideStores) return CopyCellsWide;
#endif
  return CopyCellsNarrow;
}

}  // namespace

void CopyTextCellsWith(GlyphStores stores, Rgb* origin, const FontInks::Inked& glyphs, std::string_view text, int count,
                       int firstRow, int rows, int shownLeft, int shownRight) {
  CopyWith(stores)(origin, glyphs, text, count, firstRow, rows, shownLeft, shownRight);
}

void CopyTextCells(Rgb* origin, const FontInks::Inked& glyphs, std::string_view text, int count, int firstRow, int rows,
                   int shownLeft, int shownRight) {
  // The best the processor has, chosen once: a text then pays one call for its copy.
  static const CellsCopy kBest = CopyWith(HasGlyphStores(GlyphStores::Masked) ? GlyphStores::Masked
                                          : HasGlyphStores(GlyphStores::Wide) ? GlyphStores::Wide
                                                                              : GlyphStores::Narrow);
  kBest(origin, glyphs, text, count, firstRow, rows, shownLeft, shownRight);
}

}  // namespace kelvask
