#include "analyses/SkippingWindow.h"

#include <array>

#include "analyses/SkipCounts.h"
#include "history/TextPadding.h"
#include "shell/AnalyzerApp.h"

namespace kelvask {
namespace {

// The caption of each window of draws (index `DrawsToTest` 1..6); its blanks erase a longer one.
constexpr std::array<std::string_view, 7> kWindowCaptions = {
    "",
    "        Past 208 draws                  ",
    "        Past 104 draws                  ",
    "         Past 52 draws                   ",
    "         Past 26 draws                   ",
    "         Past 13 draws                   ",
    "  Draws since April 11, 1992",
};

}  // namespace

TSkippingWindow::TSkippingWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row) {
  app_.State.DrawsToTest = 1;
  AddNumberButtons("Number DN", CommandId::Exit);
}

void TSkippingWindow::Paint(Painter& painter) {
  painter.DrawFrame(Rect{1, 1, 637, 439}, 3, Colour::Red);
  painter.SetTextColour(Colour::Black);
  for (int k = 0; k <= 9; ++k) {
    painter.PutText({40 * k + 156, 40}, NumText(k, 0), 1);
    if (k == 0) continue;  // row 0 has no heading and no line above it
    painter.PutText({111, 30 * k + 70}, NumText(10 * k, 0), 2);
    painter.DrawLine({102, 30 * k + 63}, {536, 30 * k + 63}, PenStyle::Solid, 2, Colour::Blue);
    painter.DrawLine({40 * k + 139, 36}, {40 * k + 139, 360}, PenStyle::Solid, 2, Colour::Blue);
  }
  // The outer border, the line under the column headings and the line right of the row headings.
  constexpr std::array<std::array<int, 4>, 6> kBorders = {{
      {98, 32, 539, 32},
      {98, 62, 539, 62},
      {98, 363, 539, 363},
      {98, 35, 98, 363},
      {138, 35, 138, 363},
      {539, 35, 539, 363},
  }};
  for (const auto& [x1, y1, x2, y2] : kBorders) painter.DrawLine({x1, y1}, {x2, y2}, PenStyle::Solid, 5, Colour::Red);
  painter.SetTextColour(Colour::Navy);
  painter.PutText({500, 7}, "Tested Number:");
  painter.RunImmediate([this](Painter& c) { DrawSkipTable(c); });
}

void TSkippingWindow::DrawSkipTable(Painter& painter) {
  const SelectionState& s = app_.State;
  const DrawHistory& history = app_.History();
  const int lastIndex = history.TotalDraws() - 1;
  const SkipCountTable counts =
      CountSkips(history, lastIndex, SkipWindowLength(s.DrawsToTest), s.TestedNumber);

  painter.SetTextColour(Colour::Yellow);
  painter.PutText({610, 7}, NumText(s.TestedNumber, 2) + "  ", 4);
  painter.SetTextColour(Colour::Purple);
  for (int r = 0; r <= 9; ++r) {
    for (int c = 0; c <= 9; ++c) {
      // The erase covers rows 3..12 of the text cell, where the digits stand, so no stroke
      // of an older count survives a blank cell.
      painter.FillBox({40 * c + 147, 30 * r + 73, 40 * c + 172, 30 * r + 83}, 1, Colour::LightGray);
      const int count = counts[static_cast<std::size_t>(10 * r + c)];
      if (count > 0) painter.PutText({40 * c + 147, 30 * r + 70}, NumText(count, 3), 3);
    }
  }
  painter.SetTextColour(Colour::Blue);
  painter.PutText({200, 7}, "          ");
  const std::string_view caption = kWindowCaptions[static_cast<std::size_t>(s.DrawsToTest)];
  painter.PutText({240, 7}, caption);
  if (s.DrawsToTest == 6) {
    const std::string total = NumText(lastIndex + 1, 0);
    painter.SetTextColour(Colour::Yellow);
    painter.PutText({200, 7}, total);
  }
  if (s.ShowChance)
    DrawSkippingChance(painter, chance_.For({history.Version(), s.DrawsToTest, s.TestedNumber}, [&] {
      return SkippingChancePictureOf(history, s.DrawsToTest, s.TestedNumber);
    }));
}

}  // namespace kelvask
