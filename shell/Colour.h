#pragma once
// The fifteen colours of the program's pictures. `LightGray` is the ground of everything.

#include <cstdint>
#include <string_view>

namespace kelvask {

enum class Colour : std::uint8_t {
  LightGray, Black, Red, Maroon, Green, Blue, Navy, Yellow,
  Magenta, Purple, Violet, Gray, Lime, Orange, Cyan,
};
inline constexpr int kColourCount = 15;

struct Rgb {
  std::uint8_t R = 0, G = 0, B = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

[[nodiscard]] Rgb ToRgb(Colour colour);
[[nodiscard]] std::string_view ColourName(Colour colour);

}  // namespace kelvask
