#include "analyses/RandomWindow.h"

#include <array>
#include <utility>

#include "analyses/ChanceOverlay.h"
#include "analyses/DigitFont.h"
#include "shell/AnalyzerApp.h"

namespace kelvask {
namespace {

struct BoxColours {
  Colour Frame, Digits;
};

constexpr std::array<BoxColours, 5> kBoxColours = {{
    {Colour::Yellow, Colour::Blue},
    {Colour::Lime, Colour::Orange},
    {Colour::Cyan, Colour::Magenta},
    {Colour::Magenta, Colour::Yellow},
    {Colour::Red, Colour::Lime},
}};

// A lit cell: a block of ten one-pixel vertical lines about cx, their end points not drawn.
void DrawCell(Painter& painter, int cx, int top, int bottom, Colour colour) {
  for (int x = cx - 3; x <= cx + 6; ++x) painter.DrawLine({x, top}, {x, bottom}, PenStyle::Solid, 1, colour);
}

// The two digit places of box i, row by row and cell by cell; numbers 1..9 leave the tens
// place empty.
void DrawNumber(Painter& painter, int i, int n, int yoff, Colour colour) {
  const int tens = n / 10;
  const int units = n % 10;
  for (int r = 0; r < kDigitRows; ++r) {
    const int top = 19 * (r + 2) + yoff - 10;
    const int bottom = 19 * (r + 2) + yoff + 10;
    for (int c = 0; c < kDigitCells; ++c) {
      if (tens > 0 && DigitCellLit(tens, r, c)) DrawCell(painter, 120 * i + 47 + 10 * c, top, bottom, colour);
      if (DigitCellLit(units, r, c)) DrawCell(painter, 120 * i + 90 + 10 * c, top, bottom, colour);
    }
  }
}

}  // namespace

TRandomWindow::TRandomWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row) {
  AddButton(CommandId::NewRandomNumbers, "Generate New Random Numbers", 7, 386, 410, 50);
  AddButton(CommandId::Exit, "Exit", 417, 386, 215, 50);
}

void TRandomWindow::Paint(Painter& painter) {
  painter.DrawFrame(Rect{1, 1, 637, 439}, 3, Colour::Magenta);
  // The boxes show the set in ascending order; the set itself stays as it was drawn.
  auto set = app_.Random.RandomSet;
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = i + 1; j < 5; ++j)
      if (set[i] > set[j]) std::swap(set[i], set[j]);

  for (int i = 0; i < 5; ++i) {
    const int n = set[static_cast<std::size_t>(i)];
    const int yoff = i % 2 == 0 ? 0 : 198;  // upper and lower boxes alternate
    const BoxColours& colours = kBoxColours[static_cast<std::size_t>(i)];
    painter.FillBox({120 * i + 18, yoff + 10, 120 * i + 140, yoff + 180}, 5, colours.Frame);
    DrawNumber(painter, i, n, yoff, colours.Digits);
  }
  if (app_.State.ShowChance) DrawRandomChance(painter);
}

}  // namespace kelvask
