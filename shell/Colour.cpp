#include "shell/Colour.h"

#include <array>

namespace kelvask {
namespace {

struct ColourEntry {
  std::string_view Name;
  Rgb Value;
};

constexpr std::array<ColourEntry, kColourCount> kColours = {{
    {"LightGray", {192, 192, 192}}, {"Black", {0, 0, 0}},       {"Red", {255, 0, 0}},
    {"Maroon", {127, 0, 0}},        {"Green", {0, 127, 0}},     {"Blue", {0, 0, 255}},
    {"Navy", {0, 0, 127}},          {"Yellow", {255, 255, 0}},  {"Magenta", {255, 0, 255}},
    {"Purple", {127, 0, 127}},      {"Violet", {127, 0, 255}},  {"Gray", {127, 127, 127}},
    {"Lime", {0, 255, 0}},          {"Orange", {255, 127, 0}},  {"Cyan", {0, 255, 255}},
}};

}  // namespace

Rgb ToRgb(Colour colour) { return kColours[static_cast<std::size_t>(colour)].Value; }
std::string_view ColourName(Colour colour) { return kColours[static_cast<std::size_t>(colour)].Name; }

}  // namespace kelvask
