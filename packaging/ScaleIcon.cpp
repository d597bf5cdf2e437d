// kelvask-scale-icon: enlarges the program icon by a whole factor, nearest neighbour, so
// the larger theme sizes keep the icon's crisp pixel edges instead of a blurred copy.
//
//   kelvask-scale-icon IN.png FACTOR OUT.png

#include <iostream>
#include <string>
#include <vector>

#include "app/catalog/PngWriter.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kelvask-scale-icon IN.png FACTOR OUT.png\n";
    return 2;
  }
  int factor = 0;
  try {
    factor = std::stoi(argv[2]);
  } catch (const std::exception&) {
  }
  if (factor < 1 || factor > 64) {
    std::cerr << "kelvask-scale-icon: FACTOR must be a whole number 1..64, not '" << argv[2] << "'\n";
    return 2;
  }
  std::vector<kelvask::Rgb> in;
  int width = 0, height = 0;
  std::string error;
  if (!kelvask::ReadPng(argv[1], in, width, height, error)) {
    std::cerr << "kelvask-scale-icon: " << error << '\n';
    return 1;
  }
  const int outWidth = width * factor, outHeight = height * factor;
  std::vector<kelvask::Rgb> out(static_cast<std::size_t>(outWidth) * static_cast<std::size_t>(outHeight));
  for (int y = 0; y < outHeight; ++y)
    for (int x = 0; x < outWidth; ++x)
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(outWidth) + static_cast<std::size_t>(x)] =
          in[static_cast<std::size_t>(y / factor) * static_cast<std::size_t>(width) +
             static_cast<std::size_t>(x / factor)];
  if (!kelvask::WritePngPixels(out, outWidth, outHeight, argv[3], error)) {
    std::cerr << "kelvask-scale-icon: " << error << '\n';
    return 1;
  }
  return 0;
}
