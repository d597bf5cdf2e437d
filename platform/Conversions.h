#pragma once
// The few conversions between Qt and the core, in one place: a canvas or bitmap as a QImage
// (no copy for the canvas), a mouse position as a client pixel, a core rectangle as a QRect.

#include <QImage>
#include <QPointF>
#include <QRect>

#include "shell/Canvas.h"

namespace kelvask {

// Wraps the canvas's pixels, already in Qt's 32-bit layout (Format_RGB32: blue, green, red,
// unused byte in memory); valid while the canvas lives and keeps its size.
[[nodiscard]] QImage CanvasImage(const Canvas& canvas);
// A copy of a bitmap (the logo, the program icon).
[[nodiscard]] QImage BitmapImage(const Bitmap& bitmap);
// Widget coordinates are client pixels (the device pixel ratio is a whole number and only
// scales the picture), so a position maps to the pixel it falls in.
[[nodiscard]] QPoint ClientPixel(QPointF position);
[[nodiscard]] QRect ToQRect(const Rect& rect);

}  // namespace kelvask
