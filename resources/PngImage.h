#pragma once
// The one PNG reader of the programs, their tools and tests: libpng's simplified reader, which
// takes any PNG (grey, palette, 16-bit, with alpha) and gives 8-bit RGB.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvask {

struct PngImage {
  int Width = 0, Height = 0;
  std::vector<std::uint8_t> Rgb;  // row-major, top row first, three bytes a pixel

  // The pixel at (x, y) as 0xRRGGBB.
  [[nodiscard]] std::uint32_t At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) * 3;
    return std::uint32_t{Rgb[i]} << 16 | std::uint32_t{Rgb[i + 1]} << 8 | Rgb[i + 2];
  }
};

// True when decoded; otherwise `image` is empty and `error` says why.
[[nodiscard]] bool DecodePng(const unsigned char* bytes, std::size_t size, PngImage& image, std::string& error);
// The same for a file; `error` names it.
[[nodiscard]] bool ReadPngFile(const std::string& path, PngImage& image, std::string& error);

}  // namespace kelvask
