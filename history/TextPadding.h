#pragma once
// How every view lays numbers and words out in fixed character widths: the one home of the
// program's text padding, below every window so the calendar texts can use it too.

#include <cstdint>
#include <string>

namespace kelvask {

// Decimal, right-justified in `width` characters by leading blanks; a longer number is
// written in full ("7" in width 2 is " 7").
[[nodiscard]] std::string NumText(long n, int width);
// v in fixed point with `decimals` decimals, rounded to the nearest, no leading blanks.
[[nodiscard]] std::string Fixed(double v, int decimals);
// Blanks prepended to text until it has at least `width` characters.
[[nodiscard]] std::string Pad(std::string text, int width);
// Pads a text with one blank on each side while it is shorter than width.
[[nodiscard]] std::string CentreText(std::string text, int width);
// One blank, the text, one blank.
[[nodiscard]] std::string Boxed(const std::string& text);
// The 4-character text of an entry slot: "  0 " for an empty slot, "  7 ", " 12 ".
[[nodiscard]] std::string EntrySlotText(std::uint8_t value);

}  // namespace kelvask
