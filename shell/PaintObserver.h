#pragma once
// What a painter reports to whoever watches it: each pass it begins and every primitive call,
// with the arguments as the caller gave them (before clipping or holding coordinates in the
// 16-bit range). The trace recorder (shell/TraceRecorder.h) is the observer the program has.

#include <string_view>

#include "shell/Colour.h"
#include "shell/PaintTypes.h"
#include "shell/Rect.h"

namespace kelvask {

class PaintObserver {
 public:
  virtual ~PaintObserver() = default;
  // False while the observer ignores primitive calls, so the painter need not describe them.
  // Passes are reported whatever this says.
  [[nodiscard]] virtual bool Listening() const { return true; }
  // A pass began: a paint, a repaint, or an immediate operation inside another pass.
  virtual void PassBegun(PassKind kind) = 0;
  // An immediate operation ended; the calls that follow belong to the enclosing pass again.
  virtual void PassResumed(PassKind kind) = 0;
  virtual void TextColourSet(Colour colour) = 0;
  virtual void LineDrawn(Point from, Point to, PenStyle style, int width, Colour colour) = 0;
  virtual void BoxFilled(const Rect& box, int width, Colour colour) = 0;
  // The outline's corners, inclusive, as the caller gave them.
  virtual void FrameDrawn(Point corner, Point oppositeCorner, int width, Colour colour) = 0;
  // `drawn`: the characters as they are drawn, blank-padded to the field of cells.
  virtual void TextPut(Point at, std::string_view drawn) = 0;
  virtual void BitmapDrawn(Point at, const Bitmap& bitmap) = 0;
  virtual void RoundRectFilled(const Rect& box, int ellipseWidth, int ellipseHeight, Colour colour) = 0;
};

}  // namespace kelvask
