#include "shell/Canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "resources/SystemFontTable.h"
#include "shell/Font.h"

namespace kelvask {
namespace {

static_assert(kFontCellHeight == kGlyphCellHeight);

__extension__ typedef __int128 Int128;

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

}  // namespace

Canvas::Canvas() : pixels_(static_cast<std::size_t>(Width * Height), kGround) {}

// --- Passes -------------------------------------------------------------------------------

void Canvas::BeginPass(PassKind kind, bool erase) {
  clip_ = kind == PassKind::Repaint ? kRepaintRect : kFullRect;
  textColour_ = Colour::Black;
  pass_ = kind;
  resumeTrace_.clear();
  Record(std::string("Pass ") + PassName(kind));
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
  Record("Pass immediate");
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
  Record(Join({"TextColour", ColourName(colour)}));
  textColour_ = colour;
}

void Canvas::DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Colour colour) {
  Record(Join({"DrawLine", N(x1), N(y1), N(x2), N(y2), style == PenStyle::Dotted ? "dotted" : "solid", N(width),
               ColourName(colour)}));
  Line(Clamp16(x1), Clamp16(y1), Clamp16(x2), Clamp16(y2), style, width, ToRgb(colour));
}

void Canvas::FillBox(int left, int top, int right, int bottom, int width, Colour colour) {
  Record(Join({"FillBox", N(left), N(top), N(right), N(bottom), N(width), ColourName(colour)}));
  left = Clamp16(left), top = Clamp16(top), right = Clamp16(right), bottom = Clamp16(bottom);
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right == left || bottom == top) return;
  // The brush fills inside the outline, then the pen draws the outline (left, top)-(right-1, bottom-1).
  FillRect(left + 1, top + 1, right - 1, bottom - 1, kGround);
  Border(left, top, right - 1, bottom - 1, width, ToRgb(colour));
}

void Canvas::DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour) {
  Record(Join({"DrawFrame", N(x1), N(y1), N(x2), N(y2), N(width), ColourName(colour)}));
  x1 = Clamp16(x1), y1 = Clamp16(y1), x2 = Clamp16(x2), y2 = Clamp16(y2);
  if (x1 == x2 && y1 == y2) return;  // four lines of no length
  Border(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), width, ToRgb(colour));
}

void Canvas::PutText(int x, int y, std::string_view text, int count) {
  std::string drawn;
  if (count > 0) {
    drawn.assign(static_cast<std::size_t>(count), ' ');
    for (std::size_t i = 0; i < drawn.size() && i < text.size(); ++i) drawn[i] = DrawnChar(text[i]);
  }
  Record(Join({"PutText", N(x), N(y), N(count), Quoted(drawn)}));
  if (drawn.empty()) return;
  x = Clamp16(x), y = Clamp16(y);
  const int width = TextWidth(drawn);
  // The opaque ground of the whole text first, then the glyphs over it.
  FillRect(x, y, x + width, y + kFontCellHeight, kGround);
  const int rowFirst = std::max(clip_.Top - y, 0);
  const int rowLast = std::min(clip_.Bottom - y, kFontCellHeight);
  if (rowFirst >= rowLast) return;
  const Rgb ink = ToRgb(textColour_);
  int cellX = x;
  for (char c : drawn) {
    const FontGlyph& glyph = Glyph(c);
    const int left = cellX;
    cellX += glyph.Advance;
    if (left >= clip_.Right || cellX <= clip_.Left) continue;
    // Bits of columns outside the clip are masked off once per cell.
    unsigned mask = 0xFFFFu;
    if (left < clip_.Left) mask &= 0xFFFFu << (clip_.Left - left);
    if (cellX > clip_.Right) mask &= (1u << (clip_.Right - left)) - 1u;
    for (int row = rowFirst; row < rowLast; ++row) {
      unsigned bits = glyph.Rows[row] & mask;
      Rgb* line = &pixels_[static_cast<std::size_t>((y + row) * Width + left)];
      while (bits) {
        line[std::countr_zero(bits)] = ink;
        bits &= bits - 1;
      }
    }
  }
}

void Canvas::DrawBitmap(int x, int y, const Bitmap& bitmap) {
  Record(Join({"DrawBitmap", N(x), N(y), bitmap.Name}));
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
  Record(Join({"RoundRect", N(left), N(top), N(right), N(bottom), N(ellipseWidth), N(ellipseHeight),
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

void Canvas::Clear(Colour colour) { std::fill(pixels_.begin(), pixels_.end(), ToRgb(colour)); }

// --- Rasterising --------------------------------------------------------------------------

void Canvas::FillRect(int left, int top, int right, int bottom, Rgb colour) {
  left = std::max(left, clip_.Left), right = std::min(right, clip_.Right);
  top = std::max(top, clip_.Top), bottom = std::min(bottom, clip_.Bottom);
  if (left >= right || top >= bottom) return;
  for (int y = top; y < bottom; ++y) {
    Rgb* row = &pixels_[static_cast<std::size_t>(y * Width + left)];
    std::fill(row, row + (right - left), colour);
  }
}

void Canvas::Border(int x1, int y1, int x2, int y2, int width, Rgb colour) {
  width = std::max(width, 1);
  const int lo = PenLow(width), hi = PenHigh(width);
  FillRect(x1 - lo, y1 - lo, x2 + hi + 1, y1 + hi + 1, colour);  // top
  FillRect(x1 - lo, y2 - lo, x2 + hi + 1, y2 + hi + 1, colour);  // bottom
  FillRect(x1 - lo, y1 - lo, x1 + hi + 1, y2 + hi + 1, colour);  // left
  FillRect(x2 - lo, y1 - lo, x2 + hi + 1, y2 + hi + 1, colour);  // right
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

  const long long stride = xMajor ? 1 : Width;
  const long long minorStride = xMajor ? Width : 1;
  if (minor == 0 && !dotted) {
    const int a = majorStart + majorStep * static_cast<int>(kFirst);
    const int b = majorStart + majorStep * static_cast<int>(kLast - 1);
    if (xMajor) FillRect(std::min(a, b), y1, std::max(a, b) + 1, y1 + 1, colour);
    else FillRect(x1, std::min(a, b), x1 + 1, std::max(a, b) + 1, colour);
    return;
  }
  for (long long k = kFirst; k < kLast; ++k) {
    const long long m = minor == 0 ? 0 : (2 * k * minor + major) / (2 * major);
    const long long pa = majorStart + majorStep * k;
    const long long pb = minorStart + minorStep * m;
    pixels_[static_cast<std::size_t>(pa * stride + pb * minorStride)] = dotted && k % 6 >= 3 ? kGround : colour;
  }
}

// A wide solid pen on a slanted line: the pixels whose centres lie in the band of the pen's
// width centred on the line, from the start point up to the end point (flat ends). With
// u, v the offset of a pixel from the start point: along the line 0 <= (u, v).(dx, dy) < L^2,
// across it -w/2 < (u, v).n <= w/2 with n the unit normal pointing down (or right), so that a
// band never depends on the direction the line is drawn in. Exact in integers.
void Canvas::WideLine(int x1, int y1, int x2, int y2, int width, Rgb colour) {
  const long long dx = x2 - x1, dy = y2 - y1;
  const long long length2 = dx * dx + dy * dy;
  long long nx = -dy, ny = dx;
  if (ny < 0 || (ny == 0 && nx < 0)) nx = -nx, ny = -ny;
  const Int128 limit = static_cast<Int128>(width) * width * length2;  // (w L)^2
  const double length = std::sqrt(static_cast<double>(length2));
  const double halfBand = width * length / 2.0;

  const int yTop = std::max<int>(std::min(y1, y2) - width, clip_.Top);
  const int yEnd = std::min<int>(std::max(y1, y2) + width + 1, clip_.Bottom);
  const int xLeft = std::max<int>(std::min(x1, x2) - width, clip_.Left);
  const int xEnd = std::min<int>(std::max(x1, x2) + width + 1, clip_.Right);
  for (int y = yTop; y < yEnd; ++y) {
    const long long v = y - y1;
    // The candidate columns from both pairs of bounds in floating point, one pixel wider on
    // each side; each candidate is then tested exactly.
    double lo = -1e18, hi = 1e18;
    auto bound = [&](double coeff, double from, double to) {  // from <= u*coeff <= to
      double a = from / coeff, b = to / coeff;
      if (a > b) std::swap(a, b);
      lo = std::max(lo, a), hi = std::min(hi, b);
    };
    bound(static_cast<double>(dx), static_cast<double>(-v * dy), static_cast<double>(length2 - v * dy));
    bound(static_cast<double>(nx), -halfBand - static_cast<double>(v * ny), halfBand - static_cast<double>(v * ny));
    if (lo > hi) continue;
    const int from = std::max<int>(xLeft, static_cast<int>(std::max(std::floor(lo) - 1 + x1, -1e9)));
    const int to = std::min<int>(xEnd, static_cast<int>(std::min(std::ceil(hi) + 2 + x1, 1e9)));
    Rgb* row = &pixels_[static_cast<std::size_t>(y * Width)];
    for (int x = from; x < to; ++x) {
      const long long u = x - x1;
      const long long along = u * dx + v * dy;
      if (along < 0 || along >= length2) continue;
      const long long across = u * nx + v * ny;
      const Int128 across2 = static_cast<Int128>(4) * across * across;
      if (across > 0 ? across2 > limit : across2 >= limit) continue;
      row[x] = colour;
    }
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
