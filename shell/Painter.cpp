#include "shell/Painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "resources/SystemFontTable.h"
#include "shell/Font.h"
#include "shell/GlyphRows.h"

namespace kelvask {
namespace {

static_assert(kFontCellHeight == kGlyphCellHeight);

constexpr Rgb kGround = Raster::kGround;

// Coordinates are 16-bit on the old desktop; anything beyond is held at its edge so that the
// line arithmetic below stays within 64 bits.
int Clamp16(int v) { return std::clamp(v, -32768, 32767); }

// The cross-section of a pen of width w centred on the pixel row or column c: c - lo .. c + hi.
int PenLow(int width) { return (width - 1) / 2; }
int PenHigh(int width) { return width / 2; }

// Segments up to this long on both axes keep their footprint in the painter's cache, which
// holds two shapes in each of its sets.
constexpr int kCachedShapeReach = 64;
constexpr std::size_t kShapeSets = 64;

long long FloorDiv(long long a, long long b) {  // b > 0
  const long long q = a / b;
  return q - ((a % b != 0) && (a < 0) ? 1 : 0);
}

// floor((a0 + v * step) / b) for v = v0, v0 + 1, ..., kept exactly without dividing per step.
class FloorStepper {
 public:
  FloorStepper(long long a0, long long step, long long b) : b_(b) {  // b > 0
    q_ = FloorDiv(a0, b);
    r_ = a0 - q_ * b;
    dq_ = FloorDiv(step, b);
    dr_ = step - dq_ * b;
  }
  [[nodiscard]] long long Value() const { return q_; }
  void Next() {
    q_ += dq_;
    r_ += dr_;
    if (r_ >= b_) r_ -= b_, ++q_;
  }

 private:
  long long q_ = 0, r_ = 0, dq_ = 0, dr_ = 0, b_ = 1;
};

// The integers u with lo(v) <= u * c <= hi(v), c != 0, for v = v0, v0 + 1, ...; lo and hi are
// linear in v: lo(v) = lo0 + v * step, hi(v) = lo(v) + span.
class RangeStepper {
 public:
  RangeStepper(long long c, long long lo0, long long span, long long step)
      : // With c < 0 the bounds swap: u * |c| in [-hi, -lo].
        first_(c > 0 ? -lo0 : lo0 + span, c > 0 ? -step : step, c > 0 ? c : -c),
        last_(c > 0 ? lo0 + span : -lo0, c > 0 ? step : -step, c > 0 ? c : -c) {}
  [[nodiscard]] long long First() const { return -first_.Value(); }  // ceil(low / |c|)
  [[nodiscard]] long long Last() const { return last_.Value(); }     // floor(high / |c|)
  void Next() { first_.Next(), last_.Next(); }

 private:
  FloorStepper first_, last_;
};

// The band of a wide pen on a slanted line from (x1, y1) by (dx, dy): each row y of
// [yTop, yEnd) gets at most one run of columns x1 + first .. x1 + last, within the columns
// x1 + uLeft .. x1 + uRight. With u, v the offset of a pixel from the start point: along the
// line 0 <= (u, v).(dx, dy) < L^2, across it -w/2 < (u, v).n <= w/2 with n the unit normal
// pointing down (or right), so that a band never depends on the direction the line is drawn
// in. In integers, with N = L n: 0 <= u dx + v dy <= L^2 - 1 and -q <= u Nx + v Ny <= p, p and
// q the largest integers with 4p^2 <= (wL)^2 and 4q^2 < (wL)^2. Each row's ends are stepped
// exactly.
template <typename Emit>
void BandRows(long long dx, long long dy, int width, int y1, int yTop, int yEnd, long long uLeft, long long uRight,
              Emit emit) {
  const long long length2 = dx * dx + dy * dy;
  long long nx = -dy, ny = dx;
  if (ny < 0 || (ny == 0 && nx < 0)) nx = -nx, ny = -ny;
  const long long band2 = static_cast<long long>(width) * width * length2;  // (wL)^2, below 2^38
  long long p = static_cast<long long>(std::sqrt(static_cast<double>(band2)) / 2.0);
  while (4 * (p + 1) * (p + 1) <= band2) ++p;
  while (p > 0 && 4 * p * p > band2) --p;
  long long q = p;
  while (q > 0 && 4 * q * q >= band2) --q;
  const long long v0 = yTop - y1;
  RangeStepper along(dx, -v0 * dy, length2 - 1, -dy);
  RangeStepper across(nx, -q - v0 * ny, p + q, -ny);
  for (int y = yTop; y < yEnd; ++y, along.Next(), across.Next()) {
    const long long first = std::max(uLeft, std::max(along.First(), across.First()));
    const long long last = std::min(uRight, std::min(along.Last(), across.Last()));
    if (first <= last) emit(y, first, last);
  }
}

// How far the band reaches beyond the end points: w/2 |dx| / L rows above and below them,
// w/2 |dy| / L columns beside them; one more of each for safety.
struct BandReach {
  int Rows, Columns;
};
BandReach ReachOf(long long dx, long long dy, int width) {
  const double half = width / (2.0 * std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  return {static_cast<int>(half * static_cast<double>(std::llabs(dx))) + 2,
          static_cast<int>(half * static_cast<double>(std::llabs(dy))) + 2};
}

}  // namespace

// --- Passes -------------------------------------------------------------------------------

void Painter::BeginPass(PassKind kind, bool erase) {
  clip_ = kind == PassKind::Repaint ? kRepaintRect : kFullRect;
  textColour_ = Colour::Black;
  pass_ = kind;
  if (observer_) observer_->PassBegun(kind);
  if (erase) FillRect(clip_, kGround);
}

void Painter::RunImmediate(const std::function<void(Painter&)>& operation) {
  const Rect savedClip = clip_;
  const Colour savedColour = textColour_;
  const PassKind savedPass = pass_;
  clip_ = kFullRect;
  textColour_ = Colour::Black;
  pass_ = PassKind::Immediate;
  if (observer_) observer_->PassBegun(PassKind::Immediate);
  operation(*this);
  clip_ = savedClip;
  textColour_ = savedColour;
  pass_ = savedPass;
  if (observer_) observer_->PassResumed(pass_);
}

// --- Primitives ---------------------------------------------------------------------------

void Painter::SetTextColour(Colour colour) {
  if (Describing()) observer_->TextColourSet(colour);
  textColour_ = colour;
}

void Painter::DrawLine(Point from, Point to, PenStyle style, int width, Colour colour) {
  if (Describing()) observer_->LineDrawn(from, to, style, width, colour);
  Line(Clamp16(from.X), Clamp16(from.Y), Clamp16(to.X), Clamp16(to.Y), style, width, ToRgb(colour));
}

void Painter::DrawUprights(std::span<const int> xs, int fromY, int toY, int width, Colour colour) {
  if (Describing()) {
    for (const int x : xs) observer_->LineDrawn({x, fromY}, {x, toY}, PenStyle::Solid, width, colour);
  }
  // Each line is the rectangle Line gives a solid upright pen (at width 1 the same pixels as
  // the steps of a thin pen); they share their rows. No length draws nothing.
  const int y1 = Clamp16(fromY), y2 = Clamp16(toY);
  width = std::max(width, 1);
  const int lo = PenLow(width), hi = PenHigh(width);
  const int top = std::max(y2 > y1 ? y1 : y2 + 1, clip_.Top);
  const int bottom = std::min(y2 > y1 ? y2 : y1 + 1, clip_.Bottom);
  if (top >= bottom) return;
  constexpr std::size_t kSpansOnStack = 256;
  struct Span {
    int Left, Right;
  };
  Span onStack[kSpansOnStack];
  std::vector<Span> onHeap;
  if (xs.size() > kSpansOnStack) onHeap.resize(xs.size());
  Span* spans = xs.size() > kSpansOnStack ? onHeap.data() : onStack;
  std::size_t count = 0;
  for (const int x : xs) {
    const int cx = Clamp16(x);
    const int left = std::max(cx - lo, clip_.Left), right = std::min(cx + hi + 1, clip_.Right);
    if (left < right) spans[count++] = Span{left, right};
  }
  // One colour, so the order of the lines does not show: lines that touch or overlap are one
  // span of the row (a block of adjacent one-pixel lines is one run per row, not one store per
  // line and row).
  const auto byLeft = [](const Span& a, const Span& b) { return a.Left < b.Left; };
  if (!std::is_sorted(spans, spans + count, byLeft)) std::sort(spans, spans + count, byLeft);
  std::size_t merged = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (merged > 0 && spans[i].Left <= spans[merged - 1].Right) {
      spans[merged - 1].Right = std::max(spans[merged - 1].Right, spans[i].Right);
    } else {
      spans[merged++] = spans[i];
    }
  }
  count = merged;
  const Rgb ink = ToRgb(colour);
  const bool allTwoWide = std::all_of(spans, spans + count, [](const Span& span) { return span.Right - span.Left == 2; });
  if (allTwoWide) {  // the usual pen of two pixels: one 64-bit store per line and row
    const auto word = std::bit_cast<std::uint32_t>(ink);
    const std::uint64_t pair = (std::uint64_t{word} << 32) | word;
    for (int y = top; y < bottom; ++y) {
      Rgb* row = raster_->Row(y);
      for (std::size_t i = 0; i < count; ++i) std::memcpy(static_cast<void*>(row + spans[i].Left), &pair, sizeof pair);
    }
    return;
  }
  for (int y = top; y < bottom; ++y) {
    Rgb* row = raster_->Row(y);
    for (std::size_t i = 0; i < count; ++i) FillPixels(row + spans[i].Left, spans[i].Right - spans[i].Left, ink);
  }
}

void Painter::FillBox(const Rect& box, int width, Colour colour) {
  if (Describing()) observer_->BoxFilled(box, width, colour);
  Box(box, std::max(width, 1), ToRgb(colour));
}

void Painter::FillBoxes(std::span<const InkedBox> boxes, int width) {
  if (Describing()) {
    for (const InkedBox& box : boxes) observer_->BoxFilled(box.Box, width, box.Ink);
  }
  width = std::max(width, 1);
  for (const InkedBox& box : boxes) {
    const Rect& b = box.Box;
    // A mark one pixel wide inside the clip, as a thin pen draws it: its column of pixels,
    // without the general box's checks (a batch is mostly hundreds of such marks).
    if (width == 1 && b.Right - b.Left == 1 && b.Bottom > b.Top && b.Left >= clip_.Left && b.Right <= clip_.Right &&
        b.Top >= clip_.Top && b.Bottom <= clip_.Bottom) {
      raster_detail::FillNarrowRows<1>(raster_->Row(b.Top) + b.Left, b.Bottom - b.Top, ToRgb(box.Ink));
      continue;
    }
    Box(b, width, ToRgb(box.Ink));
  }
}

void Painter::DrawFrame(const Rect& box, int width, Colour colour) {
  // The outline of a box is its own pixel edges: the right and bottom ones are inclusive here.
  DrawFrame(box.TopLeft(), Point{box.Right - 1, box.Bottom - 1}, width, colour);
}

void Painter::DrawFrame(Point corner, Point oppositeCorner, int width, Colour colour) {
  if (Describing()) observer_->FrameDrawn(corner, oppositeCorner, width, colour);
  const int x1 = Clamp16(corner.X), y1 = Clamp16(corner.Y);
  const int x2 = Clamp16(oppositeCorner.X), y2 = Clamp16(oppositeCorner.Y);
  if (x1 == x2 && y1 == y2) return;  // four lines of no length
  Border(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), width, ToRgb(colour));
}

void Painter::PutText(Point at, std::string_view text) { PutText(at, text, static_cast<int>(text.size())); }

void Painter::PutText(Point at, std::string_view text, int cells) {
  const int count = std::max(cells, 0);
  const auto drawnAt = [&](int i) { return i < static_cast<int>(text.size()) ? DrawnChar(text[static_cast<std::size_t>(i)]) : ' '; };
  if (Describing()) {
    std::string drawn;
    for (int i = 0; i < count; ++i) drawn += drawnAt(i);
    observer_->TextPut(at, drawn);
  }
  if (count == 0) return;
  const int x = Clamp16(at.X), y = Clamp16(at.Y);
  int textRight = x;  // or where it passes the clip, which is all that is drawn of it
  const auto& widths = CharWidths();
  const int given = std::min(count, static_cast<int>(text.size()));  // then blanks
  for (int i = 0; i < given && textRight < clip_.Right; ++i)
    textRight += widths[static_cast<unsigned char>(text[static_cast<std::size_t>(i)])];
  for (int i = given; i < count && textRight < clip_.Right; ++i) textRight += CharWidth(' ');
  // The opaque ground of the whole text is the union of its cells, and each cell's rows are
  // copied whole, ground and glyph together.
  const Rect ground = Rect{x, y, textRight, y + kFontCellHeight}.Intersected(clip_);
  if (ground.Empty()) return;
  const FontInks::Inked& glyphs = inks_.In(textColour_);
  const int firstRow = ground.Top - y, rows = ground.Height();
  Rgb* const top = raster_->Row(ground.Top);
  // The cells' rows, from the text's left edge x: those of the row ground.Top on.
  CopyTextCells(top + x, glyphs, text, count, firstRow, rows, ground.Left - x, ground.Right - x);
}

void Painter::DrawBitmap(Point at, const Bitmap& bitmap) {
  if (Describing()) observer_->BitmapDrawn(at, bitmap);
  const int x = Clamp16(at.X), y = Clamp16(at.Y);
  const int x0 = std::max(x, clip_.Left), x1 = std::min(x + bitmap.Width, clip_.Right);
  const int y0 = std::max(y, clip_.Top), y1 = std::min(y + bitmap.Height, clip_.Bottom);
  if (x0 >= x1 || y0 >= y1) return;
  if (bitmap.Pixels.size() < static_cast<std::size_t>(bitmap.Width) * static_cast<std::size_t>(bitmap.Height)) return;
  for (int row = y0; row < y1; ++row) {
    const Rgb* from = &bitmap.Pixels[static_cast<std::size_t>((row - y) * bitmap.Width + (x0 - x))];
    std::copy(from, from + (x1 - x0), raster_->Row(row) + x0);
  }
}

void Painter::RoundRect(const Rect& box, int ellipseWidth, int ellipseHeight, Colour colour) {
  if (Describing()) observer_->RoundRectFilled(box, ellipseWidth, ellipseHeight, colour);
  int left = Clamp16(box.Left), top = Clamp16(box.Top), right = Clamp16(box.Right), bottom = Clamp16(box.Bottom);
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right == left || bottom == top) return;
  // Pen and brush are one colour, so the figure is a filled shape: the rectangle with each
  // corner cut by a quarter of the ellipse (radii a, b) fitted into that corner. A pixel is
  // inside when its centre is inside the ellipse.
  const double a = std::min(std::abs(ellipseWidth), right - left) / 2.0;
  const double b = std::min(std::abs(ellipseHeight), bottom - top) / 2.0;
  const Rgb ink = ToRgb(colour);
  const int y0 = std::max(top, clip_.Top), y1 = std::min(bottom, clip_.Bottom);
  // Rows of the same inset (the whole straight middle) are filled as one rectangle.
  int runTop = y0, runInset = 0;
  for (int y = y0; y < y1; ++y) {
    int inset = 0;
    const double cy = y + 0.5;
    double dy = 0;
    if (cy < top + b) dy = top + b - cy;
    else if (cy > bottom - b) dy = cy - (bottom - b);
    if (dy > 0 && a > 0 && b > 0) {
      const double q = 1.0 - (dy / b) * (dy / b);
      const double half = q > 0 ? a * std::sqrt(q) : 0.0;  // half-width of the ellipse at this row
      // Pixels whose centre x + 0.5 lies at least (a - half) inside the edge.
      inset = static_cast<int>(std::ceil(a - half - 0.5));
      if (inset < 0) inset = 0;
    }
    if (inset != runInset) {
      FillRect(Rect{left + runInset, runTop, right - runInset, y}, ink);
      runTop = y;
      runInset = inset;
    }
  }
  FillRect(Rect{left + runInset, runTop, right - runInset, y1}, ink);
}

// --- Rasterising --------------------------------------------------------------------------

void Painter::FillRect(Rect area, Rgb colour) {
  area = area.Intersected(clip_);
  if (area.Empty()) return;
  raster_->FillInside(area, colour);
}

void Painter::Box(const Rect& box, int width, Rgb colour) {
  int left = Clamp16(box.Left), top = Clamp16(box.Top), right = Clamp16(box.Right), bottom = Clamp16(box.Bottom);
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right == left || bottom == top) return;
  // A box at most one pixel wider or higher than the pen is all pen, and a LightGray box is
  // LightGray throughout: one fill of the pen's cover of the outline (a small mark, or a
  // table cell's erase, pays no more than that).
  if (right - left <= width + 1 || bottom - top <= width + 1 || colour == kGround) {
    const Rect area =
        Rect{left - PenLow(width), top - PenLow(width), right + PenHigh(width), bottom + PenHigh(width)}.Intersected(clip_);
    if (area.Empty() || raster_->Owes(colour)) return;
    if (area.Width() == 1) {
      raster_detail::FillNarrowRows<1>(raster_->Row(area.Top) + area.Left, area.Height(), colour);
      return;
    }
    raster_->FillInside(area, colour);
    return;
  }
  // The brush fills inside the outline, then the pen draws the outline (left, top)-(right-1,
  // bottom-1) over it; the brush shows only in the hole the pen leaves, so both are written
  // in one walk over the rows.
  Border(left, top, right - 1, bottom - 1, width, colour, &kGround);
}

void Painter::Border(int x1, int y1, int x2, int y2, int width, Rgb colour, const Rgb* hole) {
  width = std::max(width, 1);
  const int lo = PenLow(width), hi = PenHigh(width);
  const Rect outer{x1 - lo, y1 - lo, x2 + hi + 1, y2 + hi + 1};
  const Rect inner{x1 + hi + 1, y1 + hi + 1, x2 - lo, y2 - lo};
  if (inner.Empty()) {  // the pen covers the whole figure
    FillRect(outer, colour);
    return;
  }
  // A hole in the colour of the fill the raster still owes whole (the window's erase) is
  // already there, once that fill is written.
  if (hole && raster_->Owes(*hole)) hole = nullptr;
  FillRect(Rect{outer.Left, outer.Top, outer.Right, inner.Top}, colour);
  FillRect(Rect{outer.Left, inner.Bottom, outer.Right, outer.Bottom}, colour);
  if (!hole) {  // the sides alone: each a narrow fill of fixed-size stores down its rows
    FillRect(Rect{outer.Left, inner.Top, inner.Left, inner.Bottom}, colour);
    FillRect(Rect{inner.Right, inner.Top, outer.Right, inner.Bottom}, colour);
    return;
  }
  // The sides and the hole between them row after row, so that the sides are not two more
  // walks down rows that are no longer in the cache.
  const Rect sides = Rect{outer.Left, inner.Top, outer.Right, inner.Bottom}.Intersected(clip_);
  if (!sides.Empty()) {
    const int leftEnd = std::min(inner.Left, sides.Right), rightStart = std::max(inner.Right, sides.Left);
    const int holeLeft = std::max(inner.Left, sides.Left), holeRight = std::min(inner.Right, sides.Right);
    Rgb* row = raster_->Row(sides.Top);
    for (int y = sides.Top; y < sides.Bottom; ++y, row += Raster::Width) {
      if (sides.Left < leftEnd) FillPixels(row + sides.Left, leftEnd - sides.Left, colour);
      if (holeLeft < holeRight) FillPixels(row + holeLeft, holeRight - holeLeft, *hole);
      if (rightStart < sides.Right) FillPixels(row + rightStart, sides.Right - rightStart, colour);
    }
  }
}

void Painter::Line(int x1, int y1, int x2, int y2, PenStyle style, int width, Rgb colour) {
  width = std::max(width, 1);
  if (x1 == x2 && y1 == y2) return;  // only the end point, which is never drawn
  // A styled pen wider than one pixel draws solid, as on the old desktop.
  if (width == 1 && (style == PenStyle::Dotted || (x1 != x2 && y1 != y2))) {
    ThinLine(x1, y1, x2, y2, style == PenStyle::Dotted, colour);
    return;
  }
  // A solid level or upright line is a rectangle; at width 1 it covers the same pixels as
  // the steps of ThinLine, from the start point up to the end point.
  const int lo = PenLow(width), hi = PenHigh(width);
  if (y1 == y2) {
    const int from = x2 > x1 ? x1 : x2 + 1, to = x2 > x1 ? x2 : x1 + 1;
    FillRect(Rect{from, y1 - lo, to, y1 + hi + 1}, colour);
    return;
  }
  if (x1 == x2) {
    const int from = y2 > y1 ? y1 : y2 + 1, to = y2 > y1 ? y2 : y1 + 1;
    FillRect(Rect{x1 - lo, from, x1 + hi + 1, to}, colour);
    return;
  }
  WideLine(x1, y1, x2, y2, width, colour);
}

// One pixel per step along the major axis, from the start point up to but not including the
// end point; the minor coordinate is the exact one rounded half up (in magnitude). A dotted
// pen paints steps 0-2 of every 6 in the colour and steps 3-5 LightGray.
void Painter::ThinLine(int x1, int y1, int x2, int y2, bool dotted, Rgb colour) {
  const long long dx = x2 - x1, dy = y2 - y1;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long major = xMajor ? std::llabs(dx) : std::llabs(dy);
  const long long minor = xMajor ? std::llabs(dy) : std::llabs(dx);
  const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const int minorStep = (xMajor ? dy : dx) > 0 ? 1 : -1;
  const int majorStart = xMajor ? x1 : y1, minorStart = xMajor ? y1 : x1;
  const int majorLo = xMajor ? clip_.Left : clip_.Top, majorHi = xMajor ? clip_.Right : clip_.Bottom;
  const int minorLo = xMajor ? clip_.Top : clip_.Left, minorHi = xMajor ? clip_.Bottom : clip_.Right;

  // Steps k in [kFirst, kLast) whose major coordinate lies in the clip.
  long long kFirst = 0, kLast = major;
  auto clampSteps = [&](long long lo, long long hi) {  // keep majorStart + majorStep*k in [lo, hi)
    if (majorStep > 0) {
      kFirst = std::max(kFirst, lo - majorStart);
      kLast = std::min(kLast, hi - majorStart);
    } else {
      kFirst = std::max(kFirst, majorStart - (hi - 1));
      kLast = std::min(kLast, majorStart - lo + 1);
    }
  };
  clampSteps(majorLo, majorHi);
  if (minor != 0) {
    // The minor offset m(k) = (2k*minor + major) / (2*major) never decreases; keep the steps
    // whose minor coordinate minorStart + minorStep*m lies in the clip.
    const long long mLo = minorStep > 0 ? minorLo - minorStart : minorStart - (minorHi - 1);
    const long long mHi = minorStep > 0 ? minorHi - 1 - minorStart : minorStart - minorLo;
    if (mHi < 0 || mLo > mHi) return;
    auto firstStepReaching = [&](long long m) -> long long {  // least k with m(k) >= m
      if (m <= 0) return 0;
      const long long num = 2 * major * m - major;
      return (num + 2 * minor - 1) / (2 * minor);
    };
    kFirst = std::max(kFirst, firstStepReaching(mLo));
    kLast = std::min(kLast, firstStepReaching(mHi + 1));
  } else if (minorStart < minorLo || minorStart >= minorHi) {
    return;
  }
  if (kFirst >= kLast) return;

  if (minor == 0 && dotted && xMajor) {
    // A horizontal dotted line: its period of six pixels, copied along the row.
    const long long a = majorStart + majorStep * kFirst, b = majorStart + majorStep * (kLast - 1);
    const long long left = std::min(a, b), n = std::max(a, b) - left + 1;
    Rgb period[6];
    for (int i = 0; i < 6; ++i) period[i] = ((left + i - x1) * majorStep % 6 + 6) % 6 < 3 ? colour : kGround;
    Rgb* p = raster_->Row(y1) + left;
    long long i = 0;
    for (; i + 6 <= n; i += 6) std::memcpy(p + i, period, sizeof period);
    for (int j = 0; i < n; ++i, ++j) p[i] = period[j];
    return;
  }
  const long long stride = xMajor ? 1 : Raster::Width;
  const long long minorStride = xMajor ? Raster::Width : 1;
  if (minor == 0 && !dotted) {
    const int a = majorStart + majorStep * static_cast<int>(kFirst);
    const int b = majorStart + majorStep * static_cast<int>(kLast - 1);
    if (xMajor) FillRect(Rect{std::min(a, b), y1, std::max(a, b) + 1, y1 + 1}, colour);
    else FillRect(Rect{x1, std::min(a, b), x1 + 1, std::max(a, b) + 1}, colour);
    return;
  }
  // The minor offset advances by the error term: rem is (2k*minor + major) mod 2*major.
  const long long twoMajor = 2 * major;
  const long long start = 2 * kFirst * minor + major;
  long long m = minor == 0 ? 0 : start / twoMajor;
  long long rem = minor == 0 ? 0 : start % twoMajor;
  Rgb* p = raster_->Row(0) + ((majorStart + majorStep * kFirst) * stride + (minorStart + minorStep * m) * minorStride);
  const long long majorDelta = majorStep * stride, minorDelta = minorStep * minorStride;
  const long long inc = 2 * minor;
  if (!dotted) {
    for (long long k = kFirst; k < kLast; ++k) {
      *p = colour;
      p += majorDelta;
      rem += inc;
      if (rem >= twoMajor) rem -= twoMajor, p += minorDelta;
    }
    return;
  }
  int phase = static_cast<int>(kFirst % 6);
  for (long long k = kFirst; k < kLast; ++k) {
    *p = phase < 3 ? colour : kGround;
    if (++phase == 6) phase = 0;
    p += majorDelta;
    rem += inc;
    if (rem >= twoMajor) rem -= twoMajor, p += minorDelta;
  }
}

namespace {

// The set of the footprint cache a shape belongs to: the shapes of one graph (a few small
// steps at one width) fall in different sets.
std::size_t ShapeSet(int dx, int dy, int width) {
  const std::uint32_t mixed = static_cast<std::uint32_t>(dx) * 0x9E3779B1u ^ static_cast<std::uint32_t>(dy) * 0x85EBCA77u ^
                              static_cast<std::uint32_t>(width) * 0xC2B2AE3Du;
  return (mixed >> 16) % kShapeSets;
}

// A wide line longer than any cached shape, its band worked out row by row inside the clip.
void UncachedWideLine(Raster& raster, const Rect& clip, int x1, int y1, int x2, int y2, int width, Rgb colour) {
  const int dx = x2 - x1, dy = y2 - y1;
  const BandReach reach = ReachOf(dx, dy, width);
  const int yTop = std::max(std::min(y1, y2) - reach.Rows, clip.Top);
  const int yEnd = std::min(std::max(y1, y2) + reach.Rows + 1, clip.Bottom);
  if (yTop >= yEnd) return;
  const long long uLeft = std::max(std::min(x1, x2) - reach.Columns, clip.Left) - x1;
  const long long uRight = std::min(std::max(x1, x2) + reach.Columns, clip.Right - 1) - x1;  // inclusive
  if (uLeft > uRight) return;
  BandRows(dx, dy, width, y1, yTop, yEnd, uLeft, uRight, [&](int y, long long first, long long last) {
    FillPixels(raster.Row(y) + (x1 + first), static_cast<int>(last - first + 1), colour);
  });
}

}  // namespace

// A wide solid pen on a slanted line: the pixels whose centres lie in the band of the pen's
// width centred on the line, from the start point up to the end point (flat ends); see
// BandRows. Short segments take their rows from the footprint of their shape.
void Painter::WideLine(int x1, int y1, int x2, int y2, int width, Rgb colour) {
  const int dx = x2 - x1, dy = y2 - y1;
  if (std::abs(dx) > kCachedShapeReach || std::abs(dy) > kCachedShapeReach) {
    UncachedWideLine(*raster_, clip_, x1, y1, x2, y2, width, colour);
    return;
  }
  const Footprint& shape = FootprintOf(dx, dy, width);
  const Rect& reach = shape.Reach;
  if (x1 + reach.Left >= clip_.Left && x1 + reach.Right <= clip_.Right && y1 + reach.Top >= clip_.Top &&
      y1 + reach.Bottom <= clip_.Bottom) {
    // Wholly inside the clip, which so holds the start point too (every footprint does).
    Rgb* const start = raster_->Row(y1) + x1;
    const auto word = std::bit_cast<std::uint32_t>(colour);
    const std::uint64_t pair = (std::uint64_t{word} << 32) | word;
    for (const int offset : shape.Pairs) std::memcpy(static_cast<void*>(start + offset), &pair, sizeof pair);
    for (const int offset : shape.Singles) std::memcpy(static_cast<void*>(start + offset), &word, sizeof word);
    return;
  }
  const int columnFirst = clip_.Left - x1, columnLast = clip_.Right - 1 - x1;
  for (const Run& run : shape.Runs) {
    const int y = y1 + run.Row;
    if (y < clip_.Top || y >= clip_.Bottom) continue;
    const int first = std::max(run.First, columnFirst), last = std::min(run.Last, columnLast);
    if (first <= last) FillPixels(raster_->Row(y) + (x1 + first), last - first + 1, colour);
  }
}

const Painter::Footprint& Painter::FootprintOf(int dx, int dy, int width) {
  if (footprints_.empty()) footprints_.resize(2 * kShapeSets);
  Footprint* const slots = footprints_.data() + 2 * ShapeSet(dx, dy, width);
  const auto holds = [&](const Footprint& slot) { return slot.Dx == dx && slot.Dy == dy && slot.Width == width; };
  if (holds(slots[0])) return slots[0];
  if (holds(slots[1])) return slots[1];
  // The set's newer shape becomes its older one; the older one's slot is reused.
  std::swap(slots[0], slots[1]);
  slots[0].WorkOut(dx, dy, width);
  return slots[0];
}

void Painter::Footprint::WorkOut(int dx, int dy, int width) {
  Dx = dx, Dy = dy, Width = width;
  Runs.clear(), Pairs.clear(), Singles.clear();
  // The same band as an unclipped segment from (0, 0). The start point is in every band (0
  // along and 0 across), so the reach holds it.
  const BandReach reach = ReachOf(dx, dy, width);
  const int yTop = std::min(0, dy) - reach.Rows, yEnd = std::max(0, dy) + reach.Rows + 1;
  const long long uLeft = std::min(0, dx) - reach.Columns, uRight = std::max(0, dx) + reach.Columns;
  Reach = Rect{0, 0, 1, 1};
  BandRows(dx, dy, width, 0, yTop, yEnd, uLeft, uRight, [&](int y, long long first, long long last) {
    Runs.push_back(Run{y, static_cast<int>(first), static_cast<int>(last)});
    Reach = Rect{std::min(Reach.Left, static_cast<int>(first)), std::min(Reach.Top, y),
                 std::max(Reach.Right, static_cast<int>(last) + 1), std::max(Reach.Bottom, y + 1)};
    const int offset = y * Raster::Width + static_cast<int>(first), count = static_cast<int>(last - first) + 1;
    if (count == 1) Singles.push_back(offset);
    else
      for (int k = 0; k < count; k += 2) Pairs.push_back(offset + std::min(k, count - 2));
  });
}

}  // namespace kelvask
