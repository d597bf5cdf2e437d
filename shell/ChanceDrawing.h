#pragma once
// How a view draws what chance gives: thin solid reference lines on the chart's own scale (the
// views' own guides are dotted), drawn
// before the view's bars or lines so that every figure stays whole on top of them, and one
// caption line in the view's free space, the longest wording that fits.

#include <functional>
#include <string>
#include <vector>

#include "shell/Canvas.h"
#include "statistics/ChanceFigure.h"

namespace kelvask {

// The colours of the reference: one number's band, the range of the most drawn, the verdict.
inline constexpr Colour kChanceBandColour = Colour::Blue;
inline constexpr Colour kChanceRangeColour = Colour::Red;
inline constexpr Colour kChanceVerdictColour = Colour::Navy;

struct CaptionPart {
  std::string Text;
  Colour Ink = Colour::Navy;
};
using Caption = std::vector<CaptionPart>;

[[nodiscard]] int CaptionWidth(const Caption& caption);
// The first caption whose width fits from x to `right`; null when none does.
[[nodiscard]] const Caption* FittingCaption(int x, int right, const std::vector<Caption>& captions);
// Draws the first caption whose width fits from x to `right` at y; the chosen one's width.
int PutFittingCaption(Painter& painter, int x, int y, int right, const std::vector<Caption>& captions);

// A caption laid out for a window to keep between paints: each part where it is drawn.
struct PlacedCaptionPart {
  Point At;
  std::string Text;
  Colour Ink = Colour::Navy;
};
using PlacedCaption = std::vector<PlacedCaptionPart>;
// The caption PutFittingCaption would draw, laid out; empty when none fits.
[[nodiscard]] PlacedCaption FitCaption(int x, int y, int right, const std::vector<Caption>& captions);
// Draws it as PutFittingCaption does: each part in its ink.
void PutCaption(Painter& painter, const PlacedCaption& caption);

// A count or level as the captions write it: whole numbers plain, others with `decimals`.
[[nodiscard]] std::string ChanceNumber(double v, int decimals = 1);
// "20-40"
[[nodiscard]] std::string ChanceRange(const ChanceBand& band, int decimals = 1);
// "p 0.07", with digits enough that rounding does not carry p across the 5% level.
[[nodiscard]] std::string ChanceP(double p);

// A thin line across the plot at y, drawn only when top <= y <= bottom.
void DrawReferenceLine(Painter& painter, int y, int x1, int x2, int top, int bottom, Colour colour);

// Where a count chart's reference goes.
struct CountChartPlace {
  std::function<int(double)> YOfCount;  // the chart's scale: the y of a count's bar top
  int Left = 42, Right = 630;           // the reference lines run across the plot
  int Top = 20, Bottom = 355;           // and are drawn only inside it
  int CaptionX = 48, CaptionY = 5, CaptionRight = 495;
};

// One number's band and the range of the most drawn number as pairs of lines, and a
// caption naming them ("one", "top") and the verdict on all counts together ("all").
void DrawCountReference(Painter& painter, const CountsReference& ref, const CountChartPlace& place);

// The same laid out for a window to keep between paints: its lines inside the plot, in the
// order drawn, and its caption placed.
struct PlacedReferenceLine {
  int Y;
  Colour Ink;
};
struct CountReferencePicture {
  int Left = 42, Right = 630;
  std::vector<PlacedReferenceLine> Lines;
  PlacedCaption Caption;
};
[[nodiscard]] CountReferencePicture CountReferencePictureOf(const CountsReference& ref, const CountChartPlace& place);
// Draws it as DrawCountReference does.
void DrawCountReference(Painter& painter, const CountReferencePicture& picture);

}  // namespace kelvask
