#pragma once
// The pixel copy of PutText: the rows of a text's glyph cells written from its glyphs in the
// text's ink (shell/FontInks.h). Kept apart from the painter because it writes raster rows
// itself, through the pointer PutText hands it.

#include <cstdint>
#include <string_view>

#include "shell/Colour.h"
#include "shell/FontInks.h"

namespace kelvask {

// Rows firstRow .. firstRow + rows - 1 of the cells of `text`'s first `count` characters (a
// blank past its end), the first cell's left edge at `origin`, which is the row's pixel at
// the text's left edge: one raster row after another from there. Only the columns shownLeft ..
// shownRight - 1 (from that edge; shownLeft >= 0) are written, every one of them.
void CopyTextCells(Rgb* origin, const FontInks::Inked& glyphs, std::string_view text, int count, int firstRow, int rows,
                   int shownLeft, int shownRight);

// The stores the copy is made with: the 16-byte ones of every x86-64 processor, 32-byte ones
// where the processor has them (AVX2), or, with AVX-512, rows made in registers from the
// font's bits and stored without reading any glyph pixels. CopyTextCells takes the last the
// processor has. All write the same pixels; the choice is open for the tests, which hold
// every way to the same picture.
enum class GlyphStores : std::uint8_t { Narrow = 0, Wide = 1, Masked = 2 };
[[nodiscard]] bool HasGlyphStores(GlyphStores stores);
void CopyTextCellsWith(GlyphStores stores, Rgb* origin, const FontInks::Inked& glyphs, std::string_view text, int count,
                       int firstRow, int rows, int shownLeft, int shownRight);

}  // namespace kelvask
