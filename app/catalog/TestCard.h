#pragma once
// The test card: one picture drawn straight on a canvas that exercises every primitive, every
// colour, every pen width 1..5 solid and dotted, clipping at the edges and the whole printable
// character set. Rendered by `kelvask-tool render testcard` and kept as a golden image.

#include "shell/Canvas.h"

namespace kelvask {

// A full paint pass (with the erase) of the test card.
void DrawTestCard(Painter& painter);

}  // namespace kelvask
