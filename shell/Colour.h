#pragma once
// The fifteen colours of the program's pictures. `LightGray` is the ground of everything.

#include <array>
#include <cstdint>
#include <string_view>

namespace kelvask {

enum class Colour : std::uint8_t {
  LightGray, Black, Red, Maroon, Green, Blue, Navy, Yellow,
  Magenta, Purple, Violet, Gray, Lime, Orange, Cyan,
};
inline constexpr int kColourCount = 15;

// One pixel. In memory it is blue, green, red and an unused byte of 0xFF: the native 32-bit
// layout of desktop raster images, so a canvas is shown without conversion and every pixel
// is written with one store. It is built and read as red, green, blue.
struct Rgb {
  std::uint8_t B = 0, G = 0, R = 0, X = 0xFF;
  constexpr Rgb() = default;
  constexpr Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : B(blue), G(green), R(red) {}
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
static_assert(sizeof(Rgb) == 4);

// In the order of `Colour`.
inline constexpr std::array<Rgb, kColourCount> kColourValues = {{
    {192, 192, 192}, {0, 0, 0},     {255, 0, 0},     {127, 0, 0},   {0, 127, 0},
    {0, 0, 255},     {0, 0, 127},   {255, 255, 0},   {255, 0, 255}, {127, 0, 127},
    {127, 0, 255},   {127, 127, 127}, {0, 255, 0},   {255, 127, 0}, {0, 255, 255},
}};

// Inline: every primitive call looks its colour up.
[[nodiscard]] constexpr Rgb ToRgb(Colour colour) { return kColourValues[static_cast<std::size_t>(colour)]; }
[[nodiscard]] std::string_view ColourName(Colour colour);

}  // namespace kelvask
