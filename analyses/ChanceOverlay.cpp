/*
 * Puts what a fair draw would give next to the actual figures of the recent-draws views, as
 * reference lines, captions and expected counts. The frequency, conjunction, patterns and random
 * functions draw at once on the painter they are given. The overdue, regression and skipping views
 * work in two steps: a PictureOf function does the statistics and the text measuring and returns a
 * plain struct, and the matching Draw function paints that struct without computing anything
 * again. Where space may be short, a caption is offered in several wordings, longest first.
 */
#include "analyses/ChanceOverlay.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "analyses/RecentChance.h"
#include "analyses/RegressionFigures.h"
#include "shell/ChanceDrawing.h"
#include "shell/Font.h"
#include "statistics/MatchChance.h"

namespace kelvask {
namespace {

// The first of `captions` that fits from x to `right` at y, laid out as PutFittingCaption
// draws it (each part in its ink), added to `texts`; nothing when none fits.
void FitChanceCaption(std::vector<PlacedChanceText>& texts, int x, int y, int right, const std::vector<Caption>& captions) {
  for (PlacedCaptionPart& part : FitCaption(x, y, right, captions)) texts.push_back({part.At, std::move(part.Text), part.Ink});
}

// Paints in list order. A text without Ink keeps the colour set by an earlier one, so reordering a
// list can change the colours of its texts.
void PutChanceTexts(Painter& painter, const std::vector<PlacedChanceText>& texts) {
  for (const PlacedChanceText& text : texts) {
    if (text.Ink) painter.SetTextColour(*text.Ink);
    painter.PutText(text.At, text.Text);
  }
}

// Skipping table geometry: column c and row r of the 10 x 10 cells.
constexpr int SkipColumnX(int c) { return 40 * c + 141; }
// Row 0 stands at y 70 and row 9 at y 340, which leaves y 370 for the expected counts under the
// table.
constexpr int SkipRowY(int r) { return 30 * r + 70; }

}  // namespace

void DrawFrequencyChance(Painter& painter, const DrawHistory& history, int drawsToTest, const FrequencyScale& scale) {
  // A paint must not block on a running simulation, hence WaitForSimulation::No.
  const auto ref = FrequencyViewChance(history, drawsToTest, WaitForSimulation::No);
  CountChartPlace place;
  // The expected count is fractional, so it is scaled first and rounded last. With Lowest 20 and
  // 10 pixels per count, 29.5 lies 95 pixels above the base, at y 260.
  place.YOfCount = [&scale](double count) {
    return 355 - static_cast<int>(std::lround((count - scale.Lowest) * scale.PixelsPerCount));
  };
  place.Top = 24;
  DrawCountReference(painter, ref, place);
}

void DrawConjunctionChance(Painter& painter, const ConjunctionReference& ref, const ConjunctionScale& scale) {
  CountChartPlace place;
  place.YOfCount = [&scale](double count) {
    return 355 - static_cast<int>(std::lround((count - scale.MinCount) * scale.Scale));
  };
  place.Left = 44;
  place.Top = 38;  // the tallest bar reaches 355 - 317
  // The view's own title and number texts fill the row at y 5, so the caption goes below them.
  place.CaptionY = 21;
  place.CaptionRight = 630;
  DrawCountReference(painter, ref, place);
}

OverdueChancePicture OverdueChancePictureOf(const OverdueReference& ref, const OverdueScores& scores) {
  OverdueChancePicture picture;
  // A raw score on the chart: shifted by the hottest and scaled as the bars are.
  const double f = scores.Scale * 0.25;
  // The same scaling as the bars, but rounded to the pixel where a bar height is cut to a multiple
  // of 4. With Scale 100 and a raw score 1.5 above Hottest, f is 25 and the line is 150 pixels up,
  // at y 205; the bar would be 148 high.
  auto y = [&](double raw) { return 355 - static_cast<int>(std::lround(4 * (raw - ref.Hottest) * f)); };
  // Converts the pixel height back to a rating for the caption, so the text agrees with the drawn
  // line: y 205 gives 150 / 33, about 4.5. The full 331 pixels come to about 10.
  auto rating = [&](double raw) { return (355 - y(raw)) / 33.0; };
  // This return has to stay ahead of the uses of MaxBand and Test below, which are read only for a
  // reference that is Ready.
  if (!ref.Ready) {
    FitChanceCaption(picture.Caption, 48, 5, 630, {{{"chance: being simulated ...", kChanceVerdictColour}}});
    return picture;
  }
  picture.Lines = {{y(ref.Figure.Band.Lo), kChanceBandColour},
                   {y(ref.Figure.Band.Hi), kChanceBandColour},
                   {y(ref.Figure.MaxBand->Lo), kChanceRangeColour},
                   {y(ref.Figure.MaxBand->Hi), kChanceRangeColour}};
  const ChanceBand one{rating(ref.Figure.Band.Lo), rating(ref.Figure.Band.Hi)};
  const ChanceBand coldest{rating(ref.Figure.MaxBand->Lo), rating(ref.Figure.MaxBand->Hi)};
  // Kept apart from oneText because the shorter caption shows the bare range without its "chance:
  // one " lead.
  const std::string oneRange = ChanceRange(one);
  std::string oneText = "chance: one ";
  oneText.append(oneRange);
  std::string coldText = ", coldest ";
  coldText.append(ChanceRange(coldest));
  const std::string verdict = ChanceVerdict(ref.Figure.Test->P);
  std::string spreadText = ": spread ";
  spreadText.append(verdict);
  std::string shortVerdict = ": ";
  shortVerdict.append(verdict);
  FitChanceCaption(picture.Caption, 48, 5, 630,
                   {{{oneText, kChanceBandColour}, {coldText, kChanceRangeColour}, {spreadText, kChanceVerdictColour}},
                    {{oneRange, kChanceBandColour}, {coldText, kChanceRangeColour}, {shortVerdict, kChanceVerdictColour}}});
  return picture;
}

// Call before the bars are drawn, so that they cover the lines.
void DrawOverdueChance(Painter& painter, const OverdueChancePicture& picture) {
  for (const auto& [y, ink] : picture.Lines) DrawReferenceLine(painter, y, 45, 630, 24, 355, ink);
  PutChanceTexts(painter, picture.Caption);
}

RegressionChancePicture RegressionChancePictureOf(const DrawHistory& history, int number) {
  RegressionChancePicture picture;
  const auto ref = RegressionViewChance(history, number);
  const auto appeared = MarkAppearances(history, number);
  constexpr Colour kRowColours[] = {Colour::Blue, Colour::Green, Colour::Gray, Colour::Red, Colour::Magenta};
  for (int w = 1; w <= 5; ++w) {
    // Rows are 15 pixels apart: window 1 at y 18, window 5 at y 78.
    const int rowY = 3 + 15 * w;
    const auto fit = FitWindow(appeared, w);
    // The gap starts 3 pixels after the squared correlation text at x 370, whose width depends on
    // the fit. A text 40 pixels wide gives 413, which leaves 51 pixels for the p before the limit
    // at 464.
    const int gapLeft = 370 + TextWidth(SquaredCorrelationText(fit)) + 3;
    const double p = ref.Windows[static_cast<std::size_t>(w)].Test.P;
    std::string text = ChanceP(p);
    if (text.starts_with("p 0.")) text.erase(2, 1);  // "p .03": the gap is narrow
    // The row is added even when its p does not fit, so Rows holds all five windows in order. The
    // reference is good only until the next emplace_back, which comes in the next pass.
    RegressionChancePicture::Row& row = picture.Rows.emplace_back(RegressionChancePicture::Row{kRowColours[w - 1], {}});
    // The width is measured before the text is moved away. Ink stays empty here because the row
    // carries the colour.
    if (gapLeft + TextWidth(text) <= 464) row.P = PlacedChanceText{{gapLeft, rowY}, std::move(text), {}};
  }
  FitChanceCaption(picture.Caption, 130, 3, 495,
                   {{{"p: a slope this steep by chance", kChanceVerdictColour}}, {{"p: by chance", kChanceVerdictColour}}});
  return picture;
}

void DrawRegressionChance(Painter& painter, const RegressionChancePicture& picture) {
  for (const RegressionChancePicture::Row& row : picture.Rows) {
    // The p has no ink of its own, so the row's colour must be set before it is drawn.
    painter.SetTextColour(row.Ink);
    if (row.P) painter.PutText(row.P->At, row.P->Text);
  }
  PutChanceTexts(painter, picture.Caption);
}

void DrawPatternsChance(Painter& painter, const DrawHistory& history, int number) {
  const auto runs = PatternsViewChance(history, number);
  // The caption changes with the number: its row is erased first.
  painter.FillBox({8, 10, 476, 26}, 1, Colour::LightGray);
  std::string text = "chance: ";
  text.append(std::to_string(runs.Runs)).append(" runs, ").append(ChanceNumber(runs.ExpectedRuns)).append(" expected");
  std::string verdict = ", ";
  verdict.append(ChanceP(runs.Test.P)).append(": ").append(RunsVerdictText(runs.Verdict));
  // The second wording drops the 8 characters of "chance: " with substr(8), so "chance: 12 runs"
  // becomes "12 runs"; the last keeps only the verdict. A change to that lead must change the 8 as
  // well.
  PutFittingCaption(painter, 10, 10, 476,
                    {{{text, kChanceBandColour}, {verdict, kChanceVerdictColour}},
                     {{text.substr(8), kChanceBandColour}, {verdict, kChanceVerdictColour}},
                     {{RunsVerdictText(runs.Verdict), kChanceVerdictColour}}});
}

SkippingChancePicture SkippingChancePictureOf(const DrawHistory& history, int drawsToTest, int number) {
  const auto skips = SkippingViewChance(history, drawsToTest, number);
  SkippingChancePicture picture;
  // Without an ink the text takes the colour of the text put before it, so the order of the put
  // calls matters.
  auto put = [&picture](Point at, std::string text, std::optional<Colour> ink = std::nullopt) {
    picture.Texts.push_back({at, std::move(text), ink});
  };
  // Left of the table each row's expected total, below it the expected count of each skip 0..9
  // (the first row's cells, not the columns' totals: its caption says so).
  put({10, 40}, "chance", kChanceBandColour);
  for (int r = 0; r < 10; ++r) {
    double row = 0;
    // Expected is one flat list, row after row: row 3, column 7 is entry 37.
    for (int c = 0; c < 10; ++c) row += skips.Expected[static_cast<std::size_t>(10 * r + c)];
    std::string text = ChanceNumber(row);
    // Right-aligned so that the totals end at x 90, whatever their width.
    const int x = 90 - TextWidth(text);
    put({x, SkipRowY(r)}, std::move(text));
  }
  put({10, 370}, "chance 0-9");
  for (int c = 0; c < 10; ++c) {
    std::string text = ChanceNumber(skips.Expected[static_cast<std::size_t>(c)]);
    // Centres the text in 38 pixels of the column. Column 2 starts at 221, so a text 20 pixels
    // wide goes to 230.
    const int x = SkipColumnX(c) + (38 - TextWidth(text)) / 2;
    put({x, 370}, std::move(text));
  }
  // Test is empty when there are too few skips; it is read only in the branch that has checked it.
  const std::vector<Caption> verdicts =
      skips.Test ? std::vector<Caption>{{{std::string("table: ").append(ChanceVerdict(skips.Test->P)), kChanceVerdictColour}},
                                        {{ChanceVerdict(skips.Test->P), kChanceVerdictColour}},
                                        {{ChanceP(skips.Test->P), kChanceVerdictColour}}}
                 : std::vector<Caption>{{{"too few skips to test", kChanceVerdictColour}}};
  FitChanceCaption(picture.Texts, 8, 7, 198, verdicts);
  return picture;
}

// New texts can be narrower than the old ones, so the three areas they stand in are cleared first:
// the row totals, the line below the table and the verdict above it.
void DrawSkippingChance(Painter& painter, const SkippingChancePicture& picture) {
  painter.FillBox({4, 36, 96, 362}, 1, Colour::LightGray);
  painter.FillBox({4, 366, 634, 392}, 1, Colour::LightGray);
  painter.FillBox({4, 5, 198, 23}, 1, Colour::LightGray);
  PutChanceTexts(painter, picture.Texts);
}

void DrawRandomChance(Painter& painter) {
  // Right of the lower boxes: how often one set matches k numbers of a fair draw. The odds
  // depend on nothing but the game, so their texts are made once.
  static const auto texts = [] {
    const auto chances = MatchChances();
    std::array<std::string, 6> lines;  // k = 5 down to 0
    for (int k = 5; k >= 0; --k) {
      std::string& text = lines[static_cast<std::size_t>(5 - k)];
      text = std::to_string(k);
      text.append(": 1 in ").append(OddsText(chances[static_cast<std::size_t>(k)]));
    }
    return lines;
  }();
  painter.SetTextColour(kChanceVerdictColour);
  painter.PutText({510, 214}, "chance of");
  painter.PutText({510, 230}, "matching:");
  painter.SetTextColour(kChanceBandColour);
  // Entry i belongs to k = 5 - i, so five matches stand at y 254 and none at y 334.
  for (std::size_t i = 0; i < texts.size(); ++i) painter.PutText({510, 254 + 16 * static_cast<int>(i)}, texts[i]);
}

}  // namespace kelvask
