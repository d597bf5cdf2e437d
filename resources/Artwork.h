#pragma once
// The program's artwork compiled in from resources/logo.png and resources/icon.png, decoded
// into plain RGB pixels by the build: the logo BITMAP_1 (166 x 158) and the program icon (32 x 32).

#include "resources/PngImage.h"

namespace kelvask {

[[nodiscard]] PngImage DecodeLogoArtwork();
[[nodiscard]] PngImage DecodeIconArtwork();

}  // namespace kelvask
