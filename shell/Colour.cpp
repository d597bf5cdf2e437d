/*
 * Names a colour by using its enum value as a table index.
 */
#include "shell/Colour.h"

namespace kelvask {
namespace {

// Must stay in the order of `Colour`.
constexpr std::array<std::string_view, kColourCount> kColourNames = {
    "LightGray", "Black", "Red",    "Maroon", "Green", "Blue", "Navy", "Yellow",
    "Magenta",   "Purple", "Violet", "Gray",  "Lime",  "Orange", "Cyan",
};

}  // namespace

std::string_view ColourName(Colour colour) { return kColourNames[static_cast<std::size_t>(colour)]; }

}  // namespace kelvask
