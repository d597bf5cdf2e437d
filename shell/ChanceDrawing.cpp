/*
 * Turns chance figures into reference lines and one line of coloured caption text. Layout and
 * drawing are separate: CountReferencePictureOf takes line heights from the chart's own scale and
 * chooses a caption, and DrawCountReference replays the result, so a window can keep the picture
 * between paints. Captions drawn directly and captions laid out first both rely on FittingCaption,
 * so the two routes put the same parts at the same points. A kept picture holds fixed coordinates
 * and must be laid out again when the figures or the place change.
 */
#include "shell/ChanceDrawing.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "shell/Font.h"

namespace kelvask {
namespace {

// Concatenation by append: GCC 12 warns falsely on `"literal" + std::string` at -O3.
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const auto part : parts) text.append(part);
  return text;
}

}  // namespace

int CaptionWidth(const Caption& caption) {
  int width = 0;
  for (const auto& part : caption) width += TextWidth(part.Text);
  return width;
}

// Wordings are tried in the order given, so callers list the longest first. A caption ending
// exactly at `right` still fits: from x 48 to 495 that is 447 pixels. The result points into
// `captions` and is valid no longer than that vector.
const Caption* FittingCaption(int x, int right, const std::vector<Caption>& captions) {
  for (const auto& caption : captions)
    if (x + CaptionWidth(caption) <= right) return &caption;
  return nullptr;
}

int PutFittingCaption(Painter& painter, int x, int y, int right, const std::vector<Caption>& captions) {
  const Caption* caption = FittingCaption(x, right, captions);
  if (caption == nullptr) return 0;
  int at = x;
  for (const auto& part : *caption) {
    painter.SetTextColour(part.Ink);
    painter.PutText({at, y}, part.Text);
    at += TextWidth(part.Text);
  }
  return at - x;
}

PlacedCaption FitCaption(int x, int y, int right, const std::vector<Caption>& captions) {
  PlacedCaption placed;
  const Caption* caption = FittingCaption(x, right, captions);
  if (caption == nullptr) return placed;
  int at = x;
  for (const auto& part : *caption) {
    // The text is copied, so the layout outlives the `captions` it was chosen from.
    placed.push_back({{at, y}, part.Text, part.Ink});
    at += TextWidth(part.Text);
  }
  return placed;
}

void PutCaption(Painter& painter, const PlacedCaption& caption) {
  for (const auto& part : caption) {
    painter.SetTextColour(part.Ink);
    painter.PutText(part.At, part.Text);
  }
}

std::string ChanceNumber(double v, int decimals) {
  char text[32];
  // The tolerance lets a computed 39.9999999999 read "40", while 7.26 with one decimal reads
  // "7.3".
  if (std::fabs(v - std::round(v)) < 1e-9) std::snprintf(text, sizeof text, "%.0f", v);
  else std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

std::string ChanceRange(const ChanceBand& band, int decimals) {
  return Join({ChanceNumber(band.Lo, decimals), "-", ChanceNumber(band.Hi, decimals)});
}

std::string ChanceP(double p) {
  // Below 0.001 a bound replaces the digits: 0.0004 reads "p<0.001", while 0.001 itself goes to
  // PValueText.
  if (p < 0.001) return "p<0.001";
  return Join({"p ", PValueText(p, 2)});
}

void DrawReferenceLine(Painter& painter, int y, int x1, int x2, int top, int bottom, Colour colour) {
  if (y < top || y > bottom) return;
  painter.DrawLine({x1, y}, {x2, y}, PenStyle::Solid, 1, colour);
}

CountReferencePicture CountReferencePictureOf(const CountsReference& ref, const CountChartPlace& place) {
  CountReferencePicture picture;
  picture.Left = place.Left;
  picture.Right = place.Right;
  const auto& figure = ref.Figure;
  auto line = [&](double count, Colour colour) {  // as DrawReferenceLine: inside the plot only
    const int y = place.YOfCount(count);
    if (y >= place.Top && y <= place.Bottom) picture.Lines.push_back({y, colour});
  };
  // Half a count outside each end: a bar whose top lies between the two lines is inside the
  // range, and no line lies on the dotted guide of a bar's whole count.
  line(figure.Band.Lo - 0.5, kChanceBandColour);
  // For a band of 20-40 the pair stands at counts 19.5 and 40.5.
  line(figure.Band.Hi + 0.5, kChanceBandColour);
  if (figure.MaxBand) {
    line(figure.MaxBand->Lo - 0.5, kChanceRangeColour);
    line(figure.MaxBand->Hi + 0.5, kChanceRangeColour);
  }
  const std::string band = ChanceRange(figure.Band);
  const std::string top = figure.MaxBand ? ChanceRange(*figure.MaxBand) : "...";
  // Without a test the verdict is worded from p = 1, the largest value a p can take.
  const double p = figure.Test ? figure.Test->P : 1.0;
  const std::string verdict = ChanceVerdict(p);
  // The wordings shrink from the full sentence to the bare verdict; the fourth gives p in place of
  // the verdict. When none fits, the caption stays empty and the lines are still drawn.
  picture.Caption = FitCaption(place.CaptionX, place.CaptionY, place.CaptionRight,
                               {
                                   {{Join({"chance: one ", band}), kChanceBandColour},
                                    {Join({", top ", top}), kChanceRangeColour},
                                    {Join({"; all: ", verdict}), kChanceVerdictColour}},
                                   {{Join({"one ", band}), kChanceBandColour},
                                    {Join({", top ", top}), kChanceRangeColour},
                                    {Join({"; all: ", verdict}), kChanceVerdictColour}},
                                   {{Join({"one ", band}), kChanceBandColour},
                                    {Join({", top ", top}), kChanceRangeColour},
                                    {Join({": ", verdict}), kChanceVerdictColour}},
                                   {{band, kChanceBandColour},
                                    {Join({" top ", top}), kChanceRangeColour},
                                    {Join({" ", ChanceP(p)}), kChanceVerdictColour}},
                                   {{verdict, kChanceVerdictColour}},
                               });
  return picture;
}

void DrawCountReference(Painter& painter, const CountReferencePicture& picture) {
  // The band's lines come first in the list, so where two lines share a y the range of the most
  // drawn covers the band.
  for (const PlacedReferenceLine& line : picture.Lines)
    painter.DrawLine({picture.Left, line.Y}, {picture.Right, line.Y}, PenStyle::Solid, 1, line.Ink);
  PutCaption(painter, picture.Caption);
}

void DrawCountReference(Painter& painter, const CountsReference& ref, const CountChartPlace& place) {
  DrawCountReference(painter, CountReferencePictureOf(ref, place));
}

}  // namespace kelvask
