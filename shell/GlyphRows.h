#pragma once
// The pixel copy of PutText: the rows of a text's glyph cells written from its glyphs in the
// text's ink (shell/FontInks.h). Kept apart from the painter because it writes raster rows
// itself, through the pointer PutText hands it.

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

}  // namespace kelvask
