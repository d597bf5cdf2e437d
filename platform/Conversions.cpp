/*
 * Translates the core's pixel buffers and rectangles, and mouse positions, into the Qt types the
 * widgets need.
 */
#include "platform/Conversions.h"

#include <cmath>

namespace kelvask {

static_assert(sizeof(Rgb) == 4, "the canvas is wrapped as 32-bit 0xffRRGGBB pixels");

QImage CanvasImage(const Canvas& canvas) {
  const auto* bytes = reinterpret_cast<const uchar*>(canvas.Pixels().data());
  return QImage(bytes, Canvas::Width, Canvas::Height, Canvas::Width * 4, QImage::Format_RGB32);
}

QImage BitmapImage(const Bitmap& bitmap) {
  const auto* bytes = reinterpret_cast<const uchar*>(bitmap.Pixels.data());
  // The inner QImage only borrows the bitmap's memory; copy() gives the result its own, so it may
  // outlive the bitmap.
  return QImage(bytes, bitmap.Width, bitmap.Height, bitmap.Width * 4, QImage::Format_RGB32).copy();
}

QPoint ClientPixel(QPointF position) {
  // Floor sends -0.5 to pixel -1, where a plain cast would give 0.
  return QPoint(static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())));
}

QRect ToQRect(const Rect& rect) { return QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top); }

}  // namespace kelvask
