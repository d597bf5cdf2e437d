/*
 * Turns a dialog resource, measured in dialog units, into pixel rectangles and wrapped lines, and
 * draws the result. LayoutHelpBox comes first; its layout keeps a pointer to the resource, which
 * must outlive it because DrawHelpBox reads the caption there. The rectangles of texts, button,
 * icon and frame count from the client area's corner, so drawing shifts them by an origin.
 * DrawHelpBox draws border and caption, hands the client area to DrawHelpBoxClient, then adds the
 * button.
 */
#include "shell/HelpBox.h"

#include <algorithm>

#include "shell/Font.h"
#include "shell/Logo.h"

namespace kelvask {
namespace {

// (units * numerator + denominator / 2) / denominator, as MulDiv rounds for positive values.
int Scale(int units, int numerator, int denominator) { return (units * numerator + denominator / 2) / denominator; }

// Position and size are rounded separately, so equal sizes stay equal wherever they stand. With a
// base unit of 7, x 1 and width 2 end at 2 + 4 = 6, though 3 units alone give 5.
Rect UnitRect(int x, int y, int width, int height) {
  const int left = DialogUnitsToPixelsX(x), top = DialogUnitsToPixelsY(y);
  return Rect{left, top, left + DialogUnitsToPixelsX(width), top + DialogUnitsToPixelsY(height)};
}

}  // namespace

int DialogBaseUnitX() {
  static const int unit = [] {
    int sum = 0;
    for (char c = 'a'; c <= 'z'; ++c) sum += CharWidth(c) + CharWidth(static_cast<char>(c - 'a' + 'A'));
    // The mean advance of the 52 letters, to the nearest pixel: a sum of 390 gives 416 / 52 = 8,
    // and 389 gives 7.
    return (sum + 26) / 52;
  }();
  return unit;
}

int DialogUnitsToPixelsX(int units) { return Scale(units, DialogBaseUnitX(), 4); }
int DialogUnitsToPixelsY(int units) { return Scale(units, kFontCellHeight, 8); }

// Fills each line with as many words as fit. Runs of blanks count as one, and a text without words
// gives no lines.
std::vector<std::string> WrapText(std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = std::min(text.find(' ', pos), text.size());
    std::string word(text.substr(pos, end - pos));
    pos = end == text.size() ? end : end + 1;
    if (word.empty()) continue;
    const std::string joined = line.empty() ? word : line + " " + word;
    if (TextWidth(joined) <= width) {
      line = joined;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line.clear();
    // A word wider than the whole line is broken between characters.
    for (char c : word) {
      // The test for an empty line lets a character wider than `width` stand alone. With 7-pixel
      // digits and a width of 20, "1234" becomes "12" and "34"; the last piece stays open for the
      // next word.
      if (!line.empty() && TextWidth(line + c) > width) {
        lines.push_back(line);
        line.clear();
      }
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

HelpBoxLayout LayoutHelpBox(const DialogResource& resource) {
  HelpBoxLayout layout;
  layout.Resource = &resource;
  layout.X = DialogUnitsToPixelsX(resource.X);
  layout.Y = DialogUnitsToPixelsY(resource.Y);
  layout.Width = DialogUnitsToPixelsX(resource.Width);
  layout.Height = DialogUnitsToPixelsY(resource.Height);
  for (const auto& text : resource.Texts) {
    PlacedText placed;
    placed.Box = UnitRect(text.X, text.Y, text.Width, text.Height);
    // A few rectangles reach past the client area's right edge, where the box would cut the
    // text off: wrap inside the part that shows.
    placed.Box.Right = std::min(placed.Box.Right, layout.Width);
    placed.Box.Bottom = std::min(placed.Box.Bottom, layout.Height);
    placed.Centred = text.Centred;
    // Centred text stays on one line whatever its width. Other text wraps to the box as cut above,
    // so the cut has to come first.
    placed.Lines = text.Centred ? std::vector<std::string>{text.Text}
                                : WrapText(text.Text, placed.Box.Right - placed.Box.Left);
    layout.Texts.push_back(std::move(placed));
  }
  layout.Ok = UnitRect(resource.OkX, resource.OkY, kOkWidth, kOkHeight);
  if (resource.About) {
    const Rect iconCell = UnitRect(kAboutIconX, kAboutIconY, 16, 16);
    const Bitmap& icon = ProgramIcon();
    // Only the icon's corner comes from dialog units; its size is the bitmap's own, unscaled.
    layout.Icon = Rect{iconCell.Left, iconCell.Top, iconCell.Left + icon.Width, iconCell.Top + icon.Height};
    layout.Frame = UnitRect(kAboutFrameX, kAboutFrameY, kAboutFrameWidth, kAboutFrameHeight);
  }
  return layout;
}

void DrawHelpBoxClient(Painter& painter, const HelpBoxLayout& layout, int originX, int originY) {
  if (!layout.Frame.Empty()) {
    const Rect f = layout.Frame.Translated(originX, originY);
    painter.FillBox(f, 1, Colour::Black);
  }
  // Needed here because DrawHelpBox leaves the text colour at Navy after the caption.
  painter.SetTextColour(Colour::Black);
  for (const auto& text : layout.Texts) {
    const Rect box = text.Box.Translated(originX, originY);
    int y = box.Top;
    for (const auto& line : text.Lines) {
      const int x = text.Centred ? box.Left + (box.Right - box.Left - TextWidth(line)) / 2 : box.Left;
      painter.PutText({x, y}, line);
      y += kFontCellHeight;
    }
  }
  if (!layout.Icon.Empty()) painter.DrawBitmap({layout.Icon.Left + originX, layout.Icon.Top + originY}, ProgramIcon());
}

void DrawHelpBox(Painter& painter, const HelpBoxLayout& layout) {
  const int clientX = layout.X + kBoxBorder, clientY = layout.Y + kBoxBorder + kBoxCaptionHeight;
  const int right = clientX + layout.Width + kBoxBorder, bottom = clientY + layout.Height + kBoxBorder;
  // Frame and caption bar: a black outline, the caption centred, a rule under the caption.
  painter.FillBox({layout.X, layout.Y, right, bottom}, 1, Colour::Black);
  painter.FillBox({layout.X + 1, layout.Y + 1, right - 1, bottom - 1}, kBoxBorder - 1, Colour::Gray);
  painter.FillBox({clientX, clientY, clientX + layout.Width, clientY + layout.Height}, 1, Colour::LightGray);
  // The rule takes the caption bar's last row, just above the client area.
  painter.DrawLine({clientX, clientY - 1}, {clientX + layout.Width, clientY - 1}, PenStyle::Solid, 1, Colour::Black);
  const std::string& caption = layout.Resource->Caption;
  painter.SetTextColour(Colour::Navy);
  painter.PutText({clientX + (layout.Width - TextWidth(caption)) / 2, layout.Y + kBoxBorder + 2}, caption);
  DrawHelpBoxClient(painter, layout, clientX, clientY);
  // The "OK" push button's face.
  const Rect ok = layout.Ok.Translated(clientX, clientY);
  painter.FillBox(ok, 2, Colour::Black);
  // Right and Bottom are exclusive: the outer two pixels are at -1 and -2, so both gray lines run
  // just inside them at -3.
  painter.DrawLine({ok.Left + 2, ok.Bottom - 3}, {ok.Right - 2, ok.Bottom - 3}, PenStyle::Solid, 1, Colour::Gray);
  painter.DrawLine({ok.Right - 3, ok.Top + 2}, {ok.Right - 3, ok.Bottom - 2}, PenStyle::Solid, 1, Colour::Gray);
  painter.SetTextColour(Colour::Black);
  painter.PutText({ok.Left + (ok.Width() - TextWidth("OK")) / 2, ok.Top + (ok.Height() - kFontCellHeight) / 2}, "OK");
}

}  // namespace kelvask
