/*
 * Turns each reported drawing call into one line of space-separated fields, a name followed by its
 * arguments, and appends it to the sink. The handlers build their line with the helpers below and
 * pass it to Record, the one place that writes to the sink. PassResumed alone writes nothing
 * itself: it leaves its line in `resume_` for Record to put ahead of the next one.
 */
#include "shell/TraceRecorder.h"

#include <initializer_list>

namespace kelvask {
namespace {

std::string PassLine(PassKind kind) {
  switch (kind) {
    case PassKind::Paint: return "Pass paint";
    case PassKind::Repaint: return "Pass repaint";
    case PassKind::Immediate: return "Pass immediate";
  }
  return "Pass paint";
}

// Escapes quotes and backslashes, so an unescaped quote can only end the field: a"b becomes
// "a\"b". Other characters, line breaks included, pass unchanged.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

// The views may point into temporaries such as N's result, which live until the caller's full
// expression ends.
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

void TraceRecorder::PassBegun(PassKind kind) {
  // A resumed pass that drew nothing before this one began leaves no line.
  resume_.clear();
  Record(PassLine(kind));
}

void TraceRecorder::PassResumed(PassKind kind) { resume_ = PassLine(kind); }

void TraceRecorder::TextColourSet(Colour colour) { Record(Join({"TextColour", ColourName(colour)})); }

void TraceRecorder::LineDrawn(Point from, Point to, PenStyle style, int width, Colour colour) {
  Record(Join({"DrawLine", N(from.X), N(from.Y), N(to.X), N(to.Y), style == PenStyle::Dotted ? "dotted" : "solid",
               N(width), ColourName(colour)}));
}

void TraceRecorder::BoxFilled(const Rect& box, int width, Colour colour) {
  Record(Join({"FillBox", N(box.Left), N(box.Top), N(box.Right), N(box.Bottom), N(width), ColourName(colour)}));
}

void TraceRecorder::FrameDrawn(Point corner, Point oppositeCorner, int width, Colour colour) {
  Record(Join({"DrawFrame", N(corner.X), N(corner.Y), N(oppositeCorner.X), N(oppositeCorner.Y), N(width),
               ColourName(colour)}));
}

void TraceRecorder::TextPut(Point at, std::string_view drawn) {
  // The count is of bytes before escaping, so the quoted field can be longer.
  Record(Join({"PutText", N(at.X), N(at.Y), N(static_cast<int>(drawn.size())), Quoted(drawn)}));
}

void TraceRecorder::BitmapDrawn(Point at, const Bitmap& bitmap) {
  Record(Join({"DrawBitmap", N(at.X), N(at.Y), bitmap.Name}));
}

void TraceRecorder::RoundRectFilled(const Rect& box, int ellipseWidth, int ellipseHeight, Colour colour) {
  Record(Join({"RoundRect", N(box.Left), N(box.Top), N(box.Right), N(box.Bottom), N(ellipseWidth), N(ellipseHeight),
               ColourName(colour)}));
}

void TraceRecorder::Record(std::string line) {
  if (!sink_) return;
  if (!resume_.empty()) {
    sink_->push_back(std::move(resume_));
    // A moved-from string has an unspecified value; without the clear, the pass line could be
    // written again.
    resume_.clear();
  }
  sink_->push_back(std::move(line));
}

}  // namespace kelvask
