#pragma once
// Questions the picture tests ask of a rendered canvas: how many pixels of a colour lie in a
// rectangle (right and bottom exclusive), which pixels changed outside a rectangle, and the
// trace of one paint.

#include "shell/Canvas.h"
#include "shell/Font.h"

namespace kelvask {

// The cells of a text of `count` characters at (x, y), with room for wide glyphs.
inline Rect TextCell(int x, int y, int count) {
  return Rect{x, y, x + count * AverageCharWidth() + 4, y + kFontCellHeight};
}

inline int CountIn(const Canvas& canvas, Rect area, Colour colour) {
  int count = 0;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) count += canvas.Is(x, y, colour) ? 1 : 0;
  return count;
}

// Pixels that differ between two pictures, inside or outside `area`.
inline int DifferencesOutside(const Canvas& a, const Canvas& b, Rect area) {
  int count = 0;
  for (int y = 0; y < Canvas::Height; ++y)
    for (int x = 0; x < Canvas::Width; ++x) count += !area.Contains(x, y) && a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
  return count;
}
inline int DifferencesInside(const Canvas& a, const Canvas& b, Rect area) {
  int count = 0;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) count += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
  return count;
}

// Paints everything outside the repaint rectangle Cyan, so a later repaint that reaches
// outside it shows.
inline void MarkOutsideRepaintRect(Canvas& canvas) {
  canvas.Draw().BeginPass(PassKind::Immediate, false);
  const Rect r = Canvas::kRepaintRect;
  for (int y = 0; y < Canvas::Height; ++y)
    for (int x = 0; x < Canvas::Width; ++x)
      if (!r.Contains(x, y)) canvas.Draw().DrawLine({x, y}, {x + 1, y}, PenStyle::Solid, 1, Colour::Cyan);
}

}  // namespace kelvask

#include <algorithm>
#include <string>
#include <vector>

namespace kelvask {

// The trace of one full paint of a window's current state.
template <typename Window>
std::vector<std::string> PaintTrace(Window& window) {
  std::vector<std::string> trace;
  window.Surface().SetTrace(&trace);
  window.PaintPass(PassKind::Paint, true);
  window.Surface().SetTrace(nullptr);
  return trace;
}

// True when `lines` stand in the trace one after another.
inline bool HasRun(const std::vector<std::string>& trace, const std::vector<std::string>& lines) {
  return std::search(trace.begin(), trace.end(), lines.begin(), lines.end()) != trace.end();
}

}  // namespace kelvask
