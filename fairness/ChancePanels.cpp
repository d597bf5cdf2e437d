#include "fairness/ChancePanels.h"

#include <cstdio>

#include "shell/Font.h"
#include "statistics/backtest/FairnessText.h"
#include "statistics/backtest/WalkForwardText.h"

namespace kelvask {
namespace {

constexpr int kLeft = 12;
constexpr int kRight = 626;
constexpr int kLine = 15;  // the rows of the regression analyzer's text

void Text(Canvas& canvas, int x, int y, const std::string& text, Colour colour) {
  canvas.SetTextColour(colour);
  canvas.PutText(x, y, text, static_cast<int>(text.size()));
}

// Words wrapped to the panel's width, one line per row from `y`; returns the next free row.
int Wrapped(Canvas& canvas, int y, const std::string& text, Colour colour) {
  std::string line, word;
  auto flush = [&] {
    if (!line.empty()) Text(canvas, kLeft, y, line, colour), y += kLine;
    line.clear();
  };
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ' ') {
      word += text[i];
      continue;
    }
    const std::string tried = line.empty() ? word : line + " " + word;
    if (TextWidth(tried) > kRight - kLeft) flush(), line = word;
    else line = tried;
    word.clear();
  }
  flush();
  return y;
}

Colour VerdictColour(double p) { return p >= kChanceLevel ? Colour::Green : Colour::Red; }

std::string Format(const char* format, auto... values) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

void Frame(Canvas& canvas) { canvas.FillBox(1, 1, 637, 439, 3, Colour::Purple); }

}  // namespace

void PaintFairnessPanel(Canvas& canvas, const FairnessFigures& figures, int draws) {
  Frame(canvas);
  const auto rows = FairnessRows(figures);
  double smallest = 1;
  for (const FairnessRow& row : rows) smallest = std::min(smallest, row.P);
  int y = Wrapped(canvas, 10, FairnessVerdict(rows), VerdictColour(smallest)) + 8;
  Text(canvas, kLeft, y, "Does the history look like a fair machine's? " + std::to_string(draws) + " draws.", Colour::Navy);
  y += kLine + 8;
  for (const FairnessRow& row : rows) {
    Text(canvas, kLeft, y, row.Test, Colour::Navy);
    Text(canvas, 430, y, PText(row.P), Colour::Navy);
    Text(canvas, 500, y, ChanceVerdict(row.P).substr(0, 18), VerdictColour(row.P));
    y += kLine;
    Text(canvas, kLeft + 16, y, "found " + row.Found, Colour::Maroon);
    Text(canvas, 260, y, "a fair machine: " + row.Chance, Colour::Gray);
    y += kLine + 6;
  }
  y = Wrapped(canvas, y + 4, PowerSentence(figures), Colour::Black);
  Wrapped(canvas, y + 4, "p: how often a fair machine gives a figure this far from chance. With several tests, one in "
                         "twenty is expected to look rare by luck alone.", Colour::Gray);
}

void PaintWalkForwardPanel(Canvas& canvas, const WalkForwardTest& test) {
  Frame(canvas);
  int y = Wrapped(canvas, 8, WalkVerdict(test), VerdictColour(test.BestAdjustedP));
  y = Wrapped(canvas, y, WalkBestLine(test), Colour::Navy) + 4;
  constexpr int kColumns[] = {12, 92, 142, 192, 292, 332, 372, 412, 446, 480, 530};
  const char* heads[] = {"rule", "tested", "mean", "95% interval", "m=0", "1", "2", "3", "4", "5", "p"};
  for (std::size_t c = 0; c < 11; ++c) Text(canvas, kColumns[c], y, heads[c], Colour::Black);
  y += kLine;
  int chanceShownFor = -1;
  for (std::size_t i = 0; i < test.Results.size() && y <= 392 - kLine; ++i) {
    const WalkResult& r = test.Results[i];
    if (r.Tested != chanceShownFor) {
      Text(canvas, kColumns[0], y, "chance", Colour::Gray);
      Text(canvas, kColumns[1], y, std::to_string(r.Tested), Colour::Gray);
      Text(canvas, kColumns[2], y, "0.714", Colour::Gray);
      for (std::size_t m = 0; m < 6; ++m) Text(canvas, kColumns[4 + m], y, Format("%.1f", r.Expected[m]), Colour::Gray);
      y += kLine;
      chanceShownFor = r.Tested;
    }
    const Colour ink = i == test.Best ? Colour::Blue : Colour::Maroon;
    Text(canvas, kColumns[0], y, PairName(r), ink);
    Text(canvas, kColumns[1], y, std::to_string(r.Tested), ink);
    Text(canvas, kColumns[2], y, Format("%.3f", r.Mean), ink);
    Text(canvas, kColumns[3], y, Format("%.3f..%.3f", r.Low, r.High), ink);
    for (std::size_t m = 0; m < 6; ++m) Text(canvas, kColumns[4 + m], y, std::to_string(r.Histogram[m]), ink);
    Text(canvas, kColumns[10], y, PText(r.P), r.P < kChanceLevel ? Colour::Red : ink);
    y += kLine;
  }
}

}  // namespace kelvask
