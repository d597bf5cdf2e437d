/*
 * Copies canvases so that each one's painter draws on its own pixels.
 */
#include "shell/Canvas.h"

namespace kelvask {

Canvas::Canvas() : painter_(raster_, &recorder_) {}

Canvas::~Canvas() = default;

Canvas::Canvas(const Canvas& other) : raster_(other.raster_), recorder_(other.recorder_), painter_(other.painter_) {
  // The copied painter would otherwise keep working with the other canvas's raster and recorder.
  painter_.Rebind(raster_, &recorder_);
}

Canvas& Canvas::operator=(const Canvas& other) {
  raster_ = other.raster_;
  recorder_ = other.recorder_;
  painter_ = other.painter_;
  painter_.Rebind(raster_, &recorder_);
  ++drawings_;  // the pixels are another canvas's now
  return *this;
}

}  // namespace kelvask
