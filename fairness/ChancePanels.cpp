/*
 * Lays out two panels of statistics as lists of placed, coloured texts, which a separate step
 * draws. Each layout opens with a wrapped verdict and carries a running y downwards, so a longer
 * verdict moves everything below it. Verdicts and p values are coloured by comparing a p with
 * kChanceLevel. The layouts need no painter, so a caller can keep their result between paints.
 */
#include "fairness/ChancePanels.h"

#include <cstdio>
#include <string_view>

#include "shell/Font.h"
#include "statistics/backtest/FairnessText.h"
#include "statistics/backtest/WalkForwardText.h"

namespace kelvask {
namespace {

constexpr int kLeft = 12;
constexpr int kRight = 626;
constexpr int kLine = 15;  // the rows of the regression analyzer's text

void Text(PanelTexts& texts, int x, int y, std::string text, Colour colour) {
  texts.push_back({{x, y}, std::move(text), colour});
}

// Words wrapped to the panel's width, one line per row from `y`; returns the next free row.
int Wrapped(PanelTexts& texts, int y, const std::string& text, Colour colour) {
  std::string line, word;
  // Adds the finished line and moves y on; an empty line adds nothing, so empty text returns y
  // unchanged.
  auto flush = [&] {
    if (!line.empty()) Text(texts, kLeft, y, line, colour), y += kLine;
    line.clear();
  };
  // Runs one step past the end, which counts as a space, so that the last word is placed too.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ' ') {
      word += text[i];
      continue;
    }
    const std::string tried = line.empty() ? word : line + " " + word;
    // The word that would pass the 614 pixels starts the next line. A single word wider than that
    // stays whole on its own line, since words are not split.
    if (TextWidth(tried) > kRight - kLeft) flush(), line = word;
    else line = tried;
    word.clear();
  }
  flush();
  return y;
}

// A p exactly at the level still counts as chance.
Colour VerdictColour(double p) { return p >= kChanceLevel ? Colour::Green : Colour::Red; }

// Text beyond 127 characters is cut off: snprintf keeps within the buffer and ends it with a zero.
std::string Format(const char* format, auto... values) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

// A count chance gives, to a tenth while that leaves a space before the next column, else whole:
// over a long history the thousands would run into each other.
std::string ExpectedCount(double count, int room) {
  // The space is measured with the number, so a figure that just fills its column already loses
  // its tenth.
  const std::string tenths = Format("%.1f", count);
  return TextWidth(tenths + " ") <= room ? tenths : Format("%.0f", count);
}

// A test's verdict beside its p, without the closing " under chance" it has no room for; cut
// to a width instead, "rarer than 1 in 100" read "rarer than 1 in 10".
std::string RowVerdict(double p) {
  std::string verdict = ChanceVerdict(p);
  constexpr std::string_view kTail = " under chance";
  if (verdict.ends_with(kTail)) verdict.erase(verdict.size() - kTail.size());
  return verdict;
}

}  // namespace

void PaintPanel(Painter& painter, const PanelTexts& texts) {
  painter.FillBox({1, 1, 637, 439}, 3, Colour::Purple);
  for (const PanelText& text : texts) {
    painter.SetTextColour(text.Ink);
    painter.PutText(text.At, text.Text);
  }
}

PanelTexts FairnessPanelTexts(const FairnessFigures& figures, int draws) {
  PanelTexts texts;
  const auto rows = FairnessRows(figures);
  // 1 is the largest a p can be, so while no test is ready the verdict is not red.
  double smallest = 1;
  bool ready = true;
  for (const FairnessRow& row : rows) {
    if (row.Ready) smallest = std::min(smallest, row.P);
    ready = ready && row.Ready;
  }
  // Green only once every test is in; red as soon as one found a rare figure.
  const Colour verdictColour = smallest >= kChanceLevel && !ready ? Colour::Gray : VerdictColour(smallest);
  // Wrapped returns the next free row, so the 8 pixels are a gap below however many lines the
  // verdict took.
  int y = Wrapped(texts, 10, FairnessVerdict(rows), verdictColour) + 8;
  Text(texts, kLeft, y, "Does the history look like a fair machine's? " + std::to_string(draws) + " draws.", Colour::Navy);
  y += kLine + 8;
  for (const FairnessRow& row : rows) {
    Text(texts, kLeft, y, row.Test, Colour::Navy);
    if (row.Ready) {
      Text(texts, 430, y, PText(row.P), Colour::Navy);
      Text(texts, 500, y, RowVerdict(row.P), VerdictColour(row.P));
    } else {
      Text(texts, 430, y, kWorkingOut, Colour::Gray);
    }
    // A test takes two rows of 15 pixels and a gap of 6, so the next one starts 36 lower.
    y += kLine;
    Text(texts, kLeft + 16, y, "found " + row.Found, Colour::Maroon);
    Text(texts, 260, y, "a fair machine: " + row.Chance, Colour::Gray);
    y += kLine + 6;
  }
  y = Wrapped(texts, y + 4, PowerSentence(figures), Colour::Black);
  Wrapped(texts, y + 4, "p: how often a fair machine gives a figure this far from chance. With several tests, one in "
                       "twenty is expected to look rare by luck alone.", Colour::Gray);
  return texts;
}

// Columns 4 to 9 hold how many draws had 0 to 5 matches, so m is added to 4 to find its column;
// column 10 is p.
PanelTexts WalkForwardPanelTexts(const WalkForwardTest& test) {
  PanelTexts texts;
  int y = Wrapped(texts, 8, WalkVerdict(test), VerdictColour(test.BestAdjustedP));
  y = Wrapped(texts, y, WalkBestLine(test), Colour::Navy) + 4;
  constexpr int kColumns[] = {12, 92, 142, 192, 292, 332, 372, 412, 446, 480, 530};
  const char* heads[] = {"rule", "tested", "mean", "95% interval", "m=0", "1", "2", "3", "4", "5", "p"};
  for (std::size_t c = 0; c < 11; ++c) Text(texts, kColumns[c], y, heads[c], Colour::Black);
  y += kLine;
  // No result has tested -1 draws, so the first one gets a chance row above it.
  int chanceShownFor = -1;
  for (std::size_t i = 0; i < test.Results.size() && y <= 392 - kLine; ++i) {
    const WalkResult& r = test.Results[i];
    // The expected counts depend on how many draws were tested, so the chance row comes again when
    // that differs from the result before: 500, 500, 300 gives two chance rows.
    if (r.Tested != chanceShownFor) {
      Text(texts, kColumns[0], y, "chance", Colour::Gray);
      Text(texts, kColumns[1], y, std::to_string(r.Tested), Colour::Gray);
      Text(texts, kColumns[2], y, "0.714", Colour::Gray);
      // The room is the distance to the next column: 332 - 292 = 40 pixels for m=0, and for m=5
      // the 50 pixels up to p.
      for (std::size_t m = 0; m < 6; ++m)
        Text(texts, kColumns[4 + m], y, ExpectedCount(r.Expected[m], kColumns[5 + m] - kColumns[4 + m]), Colour::Gray);
      y += kLine;
      chanceShownFor = r.Tested;
    }
    const Colour ink = i == test.Best ? Colour::Blue : Colour::Maroon;
    Text(texts, kColumns[0], y, PairName(r), ink);
    Text(texts, kColumns[1], y, std::to_string(r.Tested), ink);
    Text(texts, kColumns[2], y, Format("%.3f", r.Mean), ink);
    Text(texts, kColumns[3], y, Format("%.3f..%.3f", r.Low, r.High), ink);
    for (std::size_t m = 0; m < 6; ++m) Text(texts, kColumns[4 + m], y, std::to_string(r.Histogram[m]), ink);
    // This is the rule's own p, while the verdict's colour uses BestAdjustedP, so a red p can
    // stand under a green verdict.
    Text(texts, kColumns[10], y, PText(r.P), r.P < kChanceLevel ? Colour::Red : ink);
    y += kLine;
  }
  return texts;
}

void PaintFairnessPanel(Painter& painter, const FairnessFigures& figures, int draws) {
  PaintPanel(painter, FairnessPanelTexts(figures, draws));
}

void PaintWalkForwardPanel(Painter& painter, const WalkForwardTest& test) {
  PaintPanel(painter, WalkForwardPanelTexts(test));
}

}  // namespace kelvask
