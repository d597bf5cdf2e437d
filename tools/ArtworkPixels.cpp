// Decodes a piece of the program's artwork (a PNG made by tools/artwork) when the program is
// built, into a C++ array of its RGB pixels: the programs then show it without decoding a PNG
// at every start. Run by the build (resources/CMakeLists.txt).
//   usage: ArtworkPixels INPUT.png OUTPUT.cpp SYMBOL

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "resources/PngImage.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: ArtworkPixels INPUT.png OUTPUT.cpp SYMBOL\n";
    return 2;
  }
  const std::string input = argv[1], output = argv[2], symbol = argv[3];
  kelvask::PngImage image;
  std::string error;
  if (!kelvask::ReadPngFile(input, image, error)) {
    std::cerr << "ArtworkPixels: " << error << "\n";
    return 1;
  }
  std::ofstream out(output, std::ios::trunc);
  out << "// Generated from resources/" << std::filesystem::path(input).filename().string() << " by tools/ArtworkPixels.cpp; do not edit.\n\n"
      << "namespace kelvask {\n\n"
      << "extern const int " << symbol << "Width, " << symbol << "Height;\n"
      << "extern const unsigned char " << symbol << "[];\n"
      << "const int " << symbol << "Width = " << image.Width << ", " << symbol << "Height = " << image.Height << ";\n"
      << "const unsigned char " << symbol << "[] = {";
  for (std::size_t i = 0; i < image.Rgb.size(); ++i)
    out << (i % 24 == 0 ? "\n    " : " ") << static_cast<int>(image.Rgb[i]) << ",";
  out << "\n};\n\n}  // namespace kelvask\n";
  out.close();
  if (!out) {
    std::cerr << "ArtworkPixels: cannot write " << output << "\n";
    return 1;
  }
  return 0;
}
