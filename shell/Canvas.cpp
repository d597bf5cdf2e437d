// FIXME: a first cut that only erases; the primitives come with the pixel-exact canvas.
#include "shell/Canvas.h"

namespace kelvask {

Canvas::Canvas() : pixels_(static_cast<std::size_t>(Width * Height), ToRgb(Colour::LightGray)) {}

void Canvas::BeginPass(PassKind kind, bool erase) {
  clip_ = kind == PassKind::Repaint ? kRepaintRect : kFullRect;
  textColour_ = Colour::Black;
  if (erase)
    for (int y = clip_.Top; y < clip_.Bottom; ++y)
      for (int x = clip_.Left; x < clip_.Right; ++x) Plot(x, y, ToRgb(Colour::LightGray));
}

void Canvas::RunImmediate(const std::function<void(Canvas&)>& operation) {
  const Rect savedClip = clip_;
  const Colour savedColour = textColour_;
  clip_ = kFullRect;
  textColour_ = Colour::Black;
  operation(*this);
  clip_ = savedClip;
  textColour_ = savedColour;
}

void Canvas::SetTextColour(Colour colour) { textColour_ = colour; }
void Canvas::DrawLine(int, int, int, int, PenStyle, int, Colour) {}
void Canvas::FillBox(int, int, int, int, int, Colour) {}
void Canvas::DrawFrame(int, int, int, int, int, Colour) {}
void Canvas::PutText(int, int, std::string_view, int) {}
void Canvas::DrawBitmap(int, int, const Bitmap&) {}
void Canvas::RoundRect(int, int, int, int, int, int, Colour) {}

Rgb Canvas::Pixel(int x, int y) const {
  if (!kFullRect.Contains(x, y)) return ToRgb(Colour::LightGray);
  return pixels_[static_cast<std::size_t>(y * Width + x)];
}

void Canvas::Clear(Colour colour) { pixels_.assign(pixels_.size(), ToRgb(colour)); }

void Canvas::Plot(int x, int y, Rgb colour) {
  if (!clip_.Contains(x, y)) return;
  pixels_[static_cast<std::size_t>(y * Width + x)] = colour;
}

void Canvas::Record(std::string line) {
  if (trace_) trace_->push_back(std::move(line));
}

}  // namespace kelvask
