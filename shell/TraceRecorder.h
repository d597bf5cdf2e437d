#pragma once
// The trace: one line of text per primitive call a painter reports while a sink is set
// (the format is in README.md). Each pass starts with a line "Pass paint|repaint|immediate";
// after an immediate operation run inside a pass, the enclosing pass's line comes again
// before its next call.

#include <string>
#include <vector>

#include "shell/PaintObserver.h"

namespace kelvask {

class TraceRecorder final : public PaintObserver {
 public:
  // Lines go to `sink` from now on; nullptr stops recording.
  void SetSink(std::vector<std::string>* sink) { sink_ = sink; }
  [[nodiscard]] bool Listening() const override { return sink_ != nullptr; }

  void PassBegun(PassKind kind) override;
  void PassResumed(PassKind kind) override;
  void TextColourSet(Colour colour) override;
  void LineDrawn(Point from, Point to, PenStyle style, int width, Colour colour) override;
  void BoxFilled(const Rect& box, int width, Colour colour) override;
  void FrameDrawn(Point corner, Point oppositeCorner, int width, Colour colour) override;
  void TextPut(Point at, std::string_view drawn) override;
  void BitmapDrawn(Point at, const Bitmap& bitmap) override;
  void RoundRectFilled(const Rect& box, int ellipseWidth, int ellipseHeight, Colour colour) override;

 private:
  void Record(std::string line);

  std::vector<std::string>* sink_ = nullptr;
  std::string resume_;  // the enclosing pass's line, written before its next call
};

}  // namespace kelvask
