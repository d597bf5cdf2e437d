#pragma once
// The layout of a help box or the About box in pixels, and its drawing on a painter. Dialog
// units become pixels through the font's base units, as the old desktop reckoned them: across,
// a quarter of the mean width of the 52 letters a..z and A..Z (rounded); down, an eighth of
// the cell height; each product rounded as MulDiv rounds. (The mean of the lower-case letters
// alone is narrower and lets the longer texts spill out of their rectangles.) Texts are
// left-aligned and wrapped at blanks inside their rectangles (a word wider than a line is
// broken between characters); the About box centres its two lines.

#include <string>
#include <string_view>
#include <vector>

#include "resources/HelpDialogs.h"
#include "shell/Canvas.h"

namespace kelvask {

// The frame the headless picture draws around a box: a border and a caption bar above the
// client area. The desktop's own frame replaces it on screen.
inline constexpr int kBoxBorder = 3;
inline constexpr int kBoxCaptionHeight = 20;

struct PlacedText {
  Rect Box;                        // client pixels, cut to the client area
  std::vector<std::string> Lines;  // one per text row of kFontCellHeight pixels
  bool Centred = false;
};

struct HelpBoxLayout {
  const DialogResource* Resource = nullptr;
  int X = 0, Y = 0;           // the box's top-left corner in the owner's client pixels
  int Width = 0, Height = 0;  // the client area in pixels
  std::vector<PlacedText> Texts;
  Rect Ok;                    // client pixels
  Rect Icon, Frame;           // About only; empty otherwise
};

// The horizontal base unit: the rounded mean width of the letters a..z and A..Z.
[[nodiscard]] int DialogBaseUnitX();
[[nodiscard]] int DialogUnitsToPixelsX(int units);
[[nodiscard]] int DialogUnitsToPixelsY(int units);
// Greedy wrapping of `text` into lines no wider than `width` pixels in the canvas font.
[[nodiscard]] std::vector<std::string> WrapText(std::string_view text, int width);
[[nodiscard]] HelpBoxLayout LayoutHelpBox(const DialogResource& resource);

// The client area's contents (texts, and for About the frame and the icon) with the client's
// top-left corner at (originX, originY); the "OK" button is the host's.
void DrawHelpBoxClient(Painter& painter, const HelpBoxLayout& layout, int originX, int originY);
// The whole box at its place over the owner's picture: frame, caption, client, "OK" face.
void DrawHelpBox(Painter& painter, const HelpBoxLayout& layout);

}  // namespace kelvask
