#pragma once
// The program's artwork compiled in from resources/logo.png and resources/icon.png, decoded
// into plain RGB pixels: the logo BITMAP_1 (166 x 158) and the program icon (32 x 32).

#include <cstdint>
#include <vector>

namespace kelvask {

struct ArtworkImage {
  int Width = 0, Height = 0;
  std::vector<std::uint8_t> Rgb;  // row-major, three bytes a pixel; empty if the PNG is damaged
};

[[nodiscard]] ArtworkImage DecodeLogoArtwork();
[[nodiscard]] ArtworkImage DecodeIconArtwork();

}  // namespace kelvask
