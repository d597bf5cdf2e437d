// kelvask-compare-png: compares two PNG pictures pixel by pixel and names the first pixel
// (in reading order) that differs, so a stale picture of the user guide is easy to locate.
// With --scaled it checks that LARGE is SMALL enlarged by a whole factor, nearest neighbour
// (the installed theme icons).
//
//   kelvask-compare-png EXPECTED.png ACTUAL.png
//   kelvask-compare-png --scaled FACTOR SMALL.png LARGE.png
// Exit 0 when they match, 1 when not, 2 on errors.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/catalog/PngWriter.h"

namespace {

struct Picture {
  std::string Path;
  std::vector<kelvask::Rgb> Pixels;
  int Width = 0, Height = 0;

  [[nodiscard]] kelvask::Rgb At(int x, int y) const {
    return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)];
  }
};

[[nodiscard]] bool Load(const std::string& path, Picture& picture) {
  std::string error;
  picture.Path = path;
  if (kelvask::ReadPng(path, picture.Pixels, picture.Width, picture.Height, error)) return true;
  std::cerr << "kelvask-compare-png: " << error << '\n';
  return false;
}

[[nodiscard]] std::string RgbText(const kelvask::Rgb& c) {
  std::ostringstream text;
  text << '(' << int{c.R} << ", " << int{c.G} << ", " << int{c.B} << ')';
  return text.str();
}

// `expected` at (x / factor, y / factor) against `actual` at (x, y) for every pixel of `actual`.
[[nodiscard]] int Compare(const Picture& expected, const Picture& actual, int factor) {
  if (expected.Width * factor != actual.Width || expected.Height * factor != actual.Height) {
    std::cerr << actual.Path << " is " << actual.Width << " x " << actual.Height << ", not "
              << expected.Width * factor << " x " << expected.Height * factor << " as " << expected.Path;
    if (factor > 1) std::cerr << " enlarged " << factor << " times";
    std::cerr << '\n';
    return 1;
  }
  long differing = 0;
  int firstX = 0, firstY = 0;
  for (int y = 0; y < actual.Height; ++y)
    for (int x = 0; x < actual.Width; ++x) {
      if (expected.At(x / factor, y / factor) == actual.At(x, y)) continue;
      if (differing++ == 0) firstX = x, firstY = y;
    }
  if (differing == 0) return 0;
  std::cerr << actual.Path << " differs from " << expected.Path << (factor > 1 ? " enlarged" : "") << " in "
            << differing << " pixels; the first is (" << firstX << ", " << firstY << "): expected "
            << RgbText(expected.At(firstX / factor, firstY / factor)) << ", found " << RgbText(actual.At(firstX, firstY))
            << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  int factor = 1;
  std::size_t first = 0;
  if (args.size() == 4 && args[0] == "--scaled") {
    try {
      factor = std::stoi(args[1]);
    } catch (const std::exception&) {
      factor = 0;
    }
    if (factor < 1) {
      std::cerr << "kelvask-compare-png: --scaled needs a whole factor of 1 or more, not '" << args[1] << "'\n";
      return 2;
    }
    first = 2;
  } else if (args.size() != 2) {
    std::cerr << "usage: kelvask-compare-png EXPECTED.png ACTUAL.png\n"
                 "       kelvask-compare-png --scaled FACTOR SMALL.png LARGE.png\n";
    return 2;
  }
  Picture expected, actual;
  if (!Load(args[first], expected) || !Load(args[first + 1], actual)) return 2;
  return Compare(expected, actual, factor);
}
