#include "shell/Canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "resources/SystemFontTable.h"
#include "shell/Font.h"

namespace kelvask {
namespace {

static_assert(kFontCellHeight == kGlyphCellHeight);

constexpr Rgb kGround{192, 192, 192};

// Coordinates are 16-bit on the old desktop; anything beyond is held at its edge so that the
// line arithmetic below stays within 64 bits.
int Clamp16(int v) { return std::clamp(v, -32768, 32767); }

// The cross-section of a pen of width w centred on the pixel row or column c: c - lo .. c + hi.
int PenLow(int width) { return (width - 1) / 2; }
int PenHigh(int width) { return width / 2; }

const char* PassName(PassKind kind) {
  switch (kind) {
    case PassKind::Paint: return "paint";
    case PassKind::Repaint: return "repaint";
    case PassKind::Immediate: return "immediate";
  }
  return "paint";
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

std::string Join(std::initializer_list<std::string_view> fields) {
  std::string line;
  for (auto field : fields) {
    if (!line.empty()) line += ' ';
    line += field;
  }
  return line;
}

std::string N(int v) { return std::to_string(v); }

// n pixels of one colour from p.
void FillSpan(Rgb* p, int n, Rgb colour) { std::fill_n(p, n, colour); }

}  // namespace

Canvas::Canvas() : pixels_(static_cast<std::size_t>(Width * Height), kGround) {}

// --- Passes -------------------------------------------------------------------------------

void Canvas::BeginPass(PassKind kind, bool erase) {
  clip_ = kind == PassKind::Repaint ? kRepaintRect : kFullRect;
  textColour_ = Colour::Black;
  pass_ = kind;
  resumeTrace_.clear();
  if (trace_) Record(std::string("Pass ") + PassName(kind));
  if (erase) FillRect(clip_.Left, clip_.Top, clip_.Right, clip_.Bottom, kGround);
}

void Canvas::RunImmediate(const std::function<void(Canvas&)>& operation) {
  const Rect savedClip = clip_;
  const Colour savedColour = textColour_;
  const PassKind savedPass = pass_;
  clip_ = kFullRect;
  textColour_ = Colour::Black;
  pass_ = PassKind::Immediate;
  resumeTrace_.clear();
  if (trace_) Record("Pass immediate");
  operation(*this);
  clip_ = savedClip;
  textColour_ = savedColour;
  pass_ = savedPass;
  // Calls after the operation belong to the enclosing pass again; the trace says so before
  // the next of them.
  resumeTrace_ = std::string("Pass ") + PassName(pass_);
}

// --- Primitives ---------------------------------------------------------------------------

void Canvas::SetTextColour(Colour colour) {
  if (trace_) Record(Join({"TextColour", ColourName(colour)}));
  textColour_ = colour;
}

void Canvas::DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Colour colour) {
  if (trace_) Record(Join({"DrawLine", N(x1), N(y1), N(x2), N(y2), style == PenStyle::Dotted ? "dotted" : "solid", N(width),
               ColourName(colour)}));
  Line(Clamp16(x1), Clamp16(y1), Clamp16(x2), Clamp16(y2), style, width, ToRgb(colour));
}

void Canvas::FillBox(int left, int top, int right, int bottom, int width, Colour colour) {
  if (trace_) Record(Join({"FillBox", N(left), N(top), N(right), N(bottom), N(width), ColourName(colour)}));
  left = Clamp16(left), top = Clamp16(top), right = Clamp16(right), bottom = Clamp16(bottom);
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right == left || bottom == top) return;
  // The brush fills inside the outline, then the pen draws the outline (left, top)-(right-1, bottom-1).
  FillRect(left + 1, top + 1, right - 1, bottom - 1, kGround);
  Border(left, top, right - 1, bottom - 1, width, ToRgb(colour));
}

void Canvas::DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour) {
  if (trace_) Record(Join({"DrawFrame", N(x1), N(y1), N(x2), N(y2), N(width), ColourName(colour)}));
  x1 = Clamp16(x1), y1 = Clamp16(y1), x2 = Clamp16(x2), y2 = Clamp16(y2);
  if (x1 == x2 && y1 == y2) return;  // four lines of no length
  Border(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), width, ToRgb(colour));
}

void Canvas::PutText(int x, int y, std::string_view text, int count) {
  count = std::max(count, 0);
  const auto drawnAt = [&](int i) { return i < static_cast<int>(text.size()) ? DrawnChar(text[static_cast<std::size_t>(i)]) : ' '; };
  if (trace_) {
    std::string drawn;
    for (int i = 0; i < count; ++i) drawn += drawnAt(i);
    Record(Join({"PutText", N(x), N(y), N(count), Quoted(drawn)}));
  }
  if (count == 0) return;
  x = Clamp16(x), y = Clamp16(y);
  int width = 0;
  for (int i = 0; i < count; ++i) width += CharWidth(drawnAt(i));
  // The opaque ground of the whole text first, then the glyphs over it.
  FillRect(x, y, x + width, y + kFontCellHeight, kGround);
  const int rowFirst = std::max(clip_.Top - y, 0);
  const int rowLast = std::min(clip_.Bottom - y, kFontCellHeight);
  if (rowFirst >= rowLast) return;
  const Rgb ink = ToRgb(textColour_);
  int cellX = x;
  for (int i = 0; i < count && cellX < clip_.Right; ++i) {
    const FontGlyph& glyph = Glyph(drawnAt(i));
    const int left = cellX;
    cellX += glyph.Advance;
    if (cellX <= clip_.Left) continue;
    // Bits of columns outside the clip are masked off once per cell.
    unsigned mask = 0xFFFFu;
    if (left < clip_.Left) mask &= 0xFFFFu << (clip_.Left - left);
    if (cellX > clip_.Right) mask &= (1u << (clip_.Right - left)) - 1u;
    for (int row = rowFirst; row < rowLast; ++row) {
      unsigned bits = glyph.Rows[row] & mask;
      if (!bits) continue;
      Rgb* line = &pixels_[static_cast<std::size_t>((y + row) * Width)] + left;
      while (bits) {
        line[std::countr_zero(bits)] = ink;
        bits &= bits - 1;
      }
    }
  }
}

void Canvas::DrawBitmap(int x, int y, const Bitmap& bitmap) {
  if (trace_) Record(Join({"DrawBitmap", N(x), N(y), bitmap.Name}));
  x = Clamp16(x), y = Clamp16(y);
  const int x0 = std::max(x, clip_.Left), x1 = std::min(x + bitmap.Width, clip_.Right);
  const int y0 = std::max(y, clip_.Top), y1 = std::min(y + bitmap.Height, clip_.Bottom);
  if (x0 >= x1 || y0 >= y1) return;
  if (bitmap.Pixels.size() < static_cast<std::size_t>(bitmap.Width) * static_cast<std::size_t>(bitmap.Height)) return;
  for (int row = y0; row < y1; ++row) {
    const Rgb* from = &bitmap.Pixels[static_cast<std::size_t>((row - y) * bitmap.Width + (x0 - x))];
    std::copy(from, from + (x1 - x0), &pixels_[static_cast<std::size_t>(row * Width + x0)]);
  }
}

void Canvas::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight,
                       Colour colour) {
  if (trace_) Record(Join({"RoundRect", N(left), N(top), N(right), N(bottom), N(ellipseWidth), N(ellipseHeight),
               ColourName(colour)}));
  left = Clamp16(left), top = Clamp16(top), right = Clamp16(right), bottom = Clamp16(bottom);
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
    FillRect(left + inset, y, right - inset, y + 1, ink);
  }
}

// --- Pixels -------------------------------------------------------------------------------

Rgb Canvas::Pixel(int x, int y) const {
  if (!kFullRect.Contains(x, y)) return kGround;
  return pixels_[static_cast<std::size_t>(y * Width + x)];
}

void Canvas::Clear(Colour colour) {
  const Rect clip = clip_;
  clip_ = kFullRect;
  FillRect(0, 0, Width, Height, ToRgb(colour));
  clip_ = clip;
}

// --- Rasterising --------------------------------------------------------------------------

// Rows of a narrow rectangle, n pixels each: one fixed-size copy of a prepared row per row.
template <std::size_t N>
void FillNarrowRows(Rgb* row, int rows, Rgb colour) {
  Rgb pattern[N];
  for (auto& p : pattern) p = colour;
  for (int r = 0; r < rows; ++r, row += Canvas::Width) std::memcpy(row, pattern, sizeof pattern);
}

void Canvas::FillRect(int left, int top, int right, int bottom, Rgb colour) {
  left = std::max(left, clip_.Left), right = std::min(right, clip_.Right);
  top = std::max(top, clip_.Top), bottom = std::min(bottom, clip_.Bottom);
  if (left >= right || top >= bottom) return;
  const int n = right - left, rows = bottom - top;
  Rgb* first = &pixels_[static_cast<std::size_t>(top * Width + left)];
  switch (n) {
    case 1: FillNarrowRows<1>(first, rows, colour); return;
    case 2: FillNarrowRows<2>(first, rows, colour); return;
    case 3: FillNarrowRows<3>(first, rows, colour); return;
    case 4: FillNarrowRows<4>(first, rows, colour); return;
    case 5: FillNarrowRows<5>(first, rows, colour); return;
    case 6: FillNarrowRows<6>(first, rows, colour); return;
    case 7: FillNarrowRows<7>(first, rows, colour); return;
    default: break;
  }
  // Every further row is a copy of the first.
  FillSpan(first, n, colour);
  for (Rgb* row = first + Width; row < first + rows * Width; row += Width)
    std::memcpy(row, first, static_cast<std::size_t>(n) * sizeof(Rgb));
}

void Canvas::Border(int x1, int y1, int x2, int y2, int width, Rgb colour) {
  width = std::max(width, 1);
  const int lo = PenLow(width), hi = PenHigh(width);
  const int left = x1 - lo, top = y1 - lo, right = x2 + hi + 1, bottom = y2 + hi + 1;  // outer, exclusive
  const int holeLeft = x1 + hi + 1, holeTop = y1 + hi + 1, holeRight = x2 - lo, holeBottom = y2 - lo;
  if (holeLeft >= holeRight || holeTop >= holeBottom) {  // the pen covers the whole figure
    FillRect(left, top, right, bottom, colour);
    return;
  }
  FillRect(left, top, right, holeTop, colour);
  FillRect(left, holeBottom, right, bottom, colour);
  FillRect(left, holeTop, holeLeft, holeBottom, colour);
  FillRect(holeRight, holeTop, right, holeBottom, colour);
}

void Canvas::Line(int x1, int y1, int x2, int y2, PenStyle style, int width, Rgb colour) {
  width = std::max(width, 1);
  if (x1 == x2 && y1 == y2) return;  // only the end point, which is never drawn
  if (width == 1) {
    ThinLine(x1, y1, x2, y2, style == PenStyle::Dotted, colour);
    return;
  }
  // A styled pen wider than one pixel draws solid, as on the old desktop.
  const int lo = PenLow(width), hi = PenHigh(width);
  if (y1 == y2) {
    const int from = x2 > x1 ? x1 : x2 + 1, to = x2 > x1 ? x2 : x1 + 1;
    FillRect(from, y1 - lo, to, y1 + hi + 1, colour);
    return;
  }
  if (x1 == x2) {
    const int from = y2 > y1 ? y1 : y2 + 1, to = y2 > y1 ? y2 : y1 + 1;
    FillRect(x1 - lo, from, x1 + hi + 1, to, colour);
    return;
  }
  WideLine(x1, y1, x2, y2, width, colour);
}

// One pixel per step along the major axis, from the start point up to but not including the
// end point; the minor coordinate is the exact one rounded half up (in magnitude). A dotted
// pen paints steps 0-2 of every 6 in the colour and steps 3-5 LightGray.
void Canvas::ThinLine(int x1, int y1, int x2, int y2, bool dotted, Rgb colour) {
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
    Rgb* p = pixels_.data() + static_cast<std::ptrdiff_t>(y1) * Width + left;
    long long i = 0;
    for (; i + 6 <= n; i += 6) std::memcpy(p + i, period, sizeof period);
    for (int j = 0; i < n; ++i, ++j) p[i] = period[j];
    return;
  }
  const long long stride = xMajor ? 1 : Width;
  const long long minorStride = xMajor ? Width : 1;
  if (minor == 0 && !dotted) {
    const int a = majorStart + majorStep * static_cast<int>(kFirst);
    const int b = majorStart + majorStep * static_cast<int>(kLast - 1);
    if (xMajor) FillRect(std::min(a, b), y1, std::max(a, b) + 1, y1 + 1, colour);
    else FillRect(x1, std::min(a, b), x1 + 1, std::max(a, b) + 1, colour);
    return;
  }
  // The minor offset advances by the error term: rem is (2k*minor + major) mod 2*major.
  const long long twoMajor = 2 * major;
  const long long start = 2 * kFirst * minor + major;
  long long m = minor == 0 ? 0 : start / twoMajor;
  long long rem = minor == 0 ? 0 : start % twoMajor;
  Rgb* p = &pixels_[static_cast<std::size_t>((majorStart + majorStep * kFirst) * stride +
                                             (minorStart + minorStep * m) * minorStride)];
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

}  // namespace

// A wide solid pen on a slanted line: the pixels whose centres lie in the band of the pen's
// width centred on the line, from the start point up to the end point (flat ends). With
// u, v the offset of a pixel from the start point: along the line 0 <= (u, v).(dx, dy) < L^2,
// across it -w/2 < (u, v).n <= w/2 with n the unit normal pointing down (or right), so that a
// band never depends on the direction the line is drawn in. In integers, with N = L n:
// 0 <= u dx + v dy <= L^2 - 1 and -q <= u Nx + v Ny <= p, p and q the largest integers with
// 4p^2 <= (wL)^2 and 4q^2 < (wL)^2. Each row is one run, its ends stepped exactly.
void Canvas::WideLine(int x1, int y1, int x2, int y2, int width, Rgb colour) {
  const long long dx = x2 - x1, dy = y2 - y1;
  const long long length2 = dx * dx + dy * dy;
  long long nx = -dy, ny = dx;
  if (ny < 0 || (ny == 0 && nx < 0)) nx = -nx, ny = -ny;
  const long long band2 = static_cast<long long>(width) * width * length2;  // (wL)^2, below 2^38
  long long p = static_cast<long long>(std::sqrt(static_cast<double>(band2)) / 2.0);
  while (4 * (p + 1) * (p + 1) <= band2) ++p;
  while (p > 0 && 4 * p * p > band2) --p;
  long long q = p;
  while (q > 0 && 4 * q * q >= band2) --q;

  // The band reaches w/2 |dx| / L rows above and below the end points, w/2 |dy| / L columns
  // beside them; one more of each for safety.
  const double half = width / (2.0 * std::sqrt(static_cast<double>(length2)));
  const int ey = static_cast<int>(half * static_cast<double>(std::llabs(dx))) + 2;
  const int ex = static_cast<int>(half * static_cast<double>(std::llabs(dy))) + 2;
  const int yTop = std::max(std::min(y1, y2) - ey, clip_.Top);
  const int yEnd = std::min(std::max(y1, y2) + ey + 1, clip_.Bottom);
  if (yTop >= yEnd) return;
  const long long uLeft = std::max(std::min(x1, x2) - ex, clip_.Left) - x1;
  const long long uRight = std::min(std::max(x1, x2) + ex, clip_.Right - 1) - x1;  // inclusive
  if (uLeft > uRight) return;
  const long long v0 = yTop - y1;
  RangeStepper along(dx, -v0 * dy, length2 - 1, -dy);
  RangeStepper across(nx, -q - v0 * ny, p + q, -ny);
  Rgb* row = pixels_.data() + static_cast<std::ptrdiff_t>(yTop) * Width;
  for (int y = yTop; y < yEnd; ++y, row += Width, along.Next(), across.Next()) {
    const long long first = std::max(uLeft, std::max(along.First(), across.First()));
    const long long last = std::min(uRight, std::min(along.Last(), across.Last()));
    if (first <= last) FillSpan(row + (x1 + first), static_cast<int>(last - first + 1), colour);
  }
}

void Canvas::Record(std::string line) {
  if (!trace_) return;
  if (!resumeTrace_.empty()) {
    trace_->push_back(std::move(resumeTrace_));
    resumeTrace_.clear();
  }
  trace_->push_back(std::move(line));
}

}  // namespace kelvask
