#include "analyses/RandomWindow.h"

#include <array>
#include <span>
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

// A lit cell is a block of ten one-pixel vertical lines about its centre cx, cx - 3 .. cx + 6,
// their end points not drawn.
constexpr int kCellLines = 10;
constexpr int kCellFirstLine = -3;

// The two digit places of box i, row by row and cell by cell; numbers 1..9 leave the tens
// place empty. The lines of a row's cells are drawn in one call, in the order of the cells.
void DrawNumber(Painter& painter, int i, int n, int yoff, Colour colour) {
  const int tens = n / 10;
  const int units = n % 10;
  std::array<int, 2 * kDigitCells * kCellLines> xs{};
  for (int r = 0; r < kDigitRows; ++r) {
    std::size_t count = 0;
    const auto addCell = [&](int cx) {
      for (int k = 0; k < kCellLines; ++k) xs[count++] = cx + kCellFirstLine + k;
    };
    for (int c = 0; c < kDigitCells; ++c) {
      if (tens > 0 && DigitCellLit(tens, r, c)) addCell(120 * i + 47 + 10 * c);
      if (DigitCellLit(units, r, c)) addCell(120 * i + 90 + 10 * c);
    }
    const int top = 19 * (r + 2) + yoff - 10;
    const int bottom = 19 * (r + 2) + yoff + 10;
    painter.DrawUprights(std::span<const int>(xs.data(), count), top, bottom, 1, colour);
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
