// kelvask-artwork: draws the program's artwork pixel by pixel in the sixteen standard colours
// and writes it as PNG: the main window's logo BITMAP_1 (166 x 158, the game's logo: a green
// tree on a yellow ground above a dark green band reading CONNECTICUT and CASH 5) and the
// program icon (32 x 32, the same motif). The PNG files are checked in under resources/ and
// compiled into the program; run this only to change the artwork:
//   build/app/kelvask-artwork resources/logo.png resources/icon.png

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/catalog/PngWriter.h"

namespace kelvask {
namespace {

// The sixteen colours of the old desktop's standard palette, in the program's own values.
constexpr Rgb kBlack{0, 0, 0}, kMaroon{127, 0, 0}, kGreen{0, 127, 0}, kOlive{127, 127, 0};
constexpr Rgb kLightGray{192, 192, 192}, kLime{0, 255, 0}, kYellow{255, 255, 0};
constexpr Rgb kWhite{255, 255, 255}, kRed{255, 0, 0};

class Picture {
 public:
  Picture(int width, int height, Rgb ground)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), ground) {}
  void Set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[static_cast<std::size_t>(y * width_ + x)] = c;
  }
  [[nodiscard]] Rgb Get(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  void Fill(int left, int top, int right, int bottom, Rgb c) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) Set(x, y, c);
  }
  void Border(Rgb c) {
    for (int x = 0; x < width_; ++x) Set(x, 0, c), Set(x, height_ - 1, c);
    for (int y = 0; y < height_; ++y) Set(0, y, c), Set(width_ - 1, y, c);
  }
  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  [[nodiscard]] const std::vector<Rgb>& Pixels() const { return pixels_; }

 private:
  int width_, height_;
  std::vector<Rgb> pixels_;
};

// A 5 x 7 capital font for the few glyphs the logo needs.
struct Glyph {
  char Letter;
  std::array<const char*, 7> Rows;
};
constexpr Glyph kGlyphs[] = {
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'N', {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
};

const Glyph& FindGlyph(char c) {
  for (const auto& g : kGlyphs)
    if (g.Letter == c) return g;
  return kGlyphs[std::size(kGlyphs) - 1];
}

int TextWidth(const std::string& text, int scale, int gap) {
  return static_cast<int>(text.size()) * 5 * scale + (static_cast<int>(text.size()) - 1) * gap;
}

// Capitals with a one-pixel drop shadow to the lower right, centred on `centreX`.
void Letters(Picture& p, const std::string& text, int centreX, int top, int scale, int gap, Rgb face, Rgb shadow) {
  const int left = centreX - TextWidth(text, scale, gap) / 2;
  for (int pass = 0; pass < 2; ++pass) {
    const int off = pass == 0 ? 1 : 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const Glyph& g = FindGlyph(text[i]);
      const int gx = left + static_cast<int>(i) * (5 * scale + gap);
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (g.Rows[static_cast<std::size_t>(row)][col] == '#')
            for (int dy = 0; dy < scale; ++dy)
              for (int dx = 0; dx < scale; ++dx)
                p.Set(gx + col * scale + dx + off, top + row * scale + dy + off, pass == 0 ? shadow : face);
    }
  }
}

struct Circle {
  double X, Y, R;
};

// The crown of the tree: overlapping round leaf masses, lit from the upper left, with a
// black outline and a dithered seam between the light and the shaded side of each mass.
void Crown(Picture& p, const std::vector<Circle>& masses, int top, int bottom) {
  const int w = p.Width();
  std::vector<int> owner(static_cast<std::size_t>(w * p.Height()), -1);
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < w; ++x)
      for (int i = static_cast<int>(masses.size()) - 1; i >= 0; --i) {
        const Circle& c = masses[static_cast<std::size_t>(i)];
        if (std::hypot(x + 0.5 - c.X, y + 0.5 - c.Y) <= c.R) {
          owner[static_cast<std::size_t>(y * w + x)] = i;  // the mass drawn last lies in front
          break;
        }
      }
  auto inside = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < p.Height() && owner[static_cast<std::size_t>(y * w + x)] >= 0;
  };
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < w; ++x) {
      const int i = owner[static_cast<std::size_t>(y * w + x)];
      if (i < 0) continue;
      if (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1)) {
        p.Set(x, y, kBlack);
        continue;
      }
      const Circle& c = masses[static_cast<std::size_t>(i)];
      // Light falls from the upper left: -1 on the lit rim, +1 on the shaded rim.
      const double shade = ((x + 0.5 - c.X) * 0.6 + (y + 0.5 - c.Y) * 0.8) / c.R;
      // A mass in front of another casts a thin dark seam over it.
      bool seam = false;
      for (int d = 1; d <= 2 && !seam; ++d)
        if (inside(x - d, y - d) && owner[static_cast<std::size_t>((y - d) * w + x - d)] > i) seam = true;
      const bool checker = ((x + y) & 1) == 0;
      Rgb colour = kGreen;
      if (seam) colour = kBlack;
      else if (shade < -0.55) colour = kLime;
      else if (shade < -0.35) colour = checker ? kLime : kGreen;
      else if (shade > 0.75) colour = checker ? kGreen : kBlack;
      p.Set(x, y, colour);
    }
}

// The trunk: a tapering stem with two roots, shaded on its right side.
void Trunk(Picture& p, int centreX, int top, int bottom, int halfTop, int halfFoot) {
  for (int y = top; y < bottom; ++y) {
    const double t = static_cast<double>(y - top) / (bottom - top);
    const int half = halfTop + static_cast<int>(std::lround(t * t * (halfFoot - halfTop)));
    for (int x = centreX - half; x <= centreX + half; ++x) {
      Rgb colour = kMaroon;
      if (x == centreX - half || x == centreX + half) colour = kBlack;
      else if (half < 4) colour = x > centreX ? kBlack : kMaroon;
      else if (x >= centreX + half - 2) colour = ((x + y) & 1) ? kBlack : kMaroon;
      else if (x <= centreX - half + 2 && (y % 3) != 0) colour = kRed;
      p.Set(x, y, colour);
    }
  }
}

void Shadow(Picture& p, double cx, double cy, double rx, double ry) {
  for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
    for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0 && p.Get(x, y) == kYellow) p.Set(x, y, kOlive);
    }
}

Picture Logo() {
  Picture p(166, 158, kYellow);
  constexpr int bandTop = 110;
  Shadow(p, 86, 103, 50, 5.5);
  Trunk(p, 83, 58, 105, 6, 15);
  Crown(p, {{83, 47, 26}, {54, 56, 19}, {112, 56, 19}, {65, 33, 18}, {101, 33, 18}, {83, 22, 17},
            {70, 60, 17}, {97, 60, 17}, {83, 40, 14}},
        2, 90);
  // Grass along the foot of the tree.
  for (int x = 1; x < 165; ++x) {
    const int h = 2 + ((x * 7) % 5 == 0 ? 3 : (x * 3) % 4 == 0 ? 2 : 0);
    for (int y = bandTop - h; y < bandTop; ++y) p.Set(x, y, y == bandTop - h ? kLime : kGreen);
  }
  // The band with the game's name.
  p.Fill(1, bandTop, 165, 157, kGreen);
  for (int x = 1; x < 165; ++x) p.Set(x, bandTop, kBlack), p.Set(x, bandTop + 2, kWhite);
  Letters(p, "CONNECTICUT", 83, bandTop + 7, 2, 2, kWhite, kBlack);
  Letters(p, "CASH 5", 83, bandTop + 25, 3, 3, kWhite, kBlack);
  p.Border(kBlack);
  return p;
}

Picture Icon() {
  Picture p(32, 32, kYellow);
  constexpr int bandTop = 22;
  Shadow(p, 16.5, 21, 10, 1.6);
  Trunk(p, 16, 14, 22, 2, 3);
  Crown(p, {{10, 13, 5.5}, {22, 13, 5.5}, {16, 8, 7.5}}, 1, 20);
  p.Fill(1, bandTop, 31, 31, kGreen);
  for (int x = 1; x < 31; ++x) p.Set(x, bandTop, kBlack);
  Letters(p, "CASH5", 16, bandTop + 1, 1, 1, kWhite, kGreen);
  p.Border(kBlack);
  // Keep the corners round like the panel behind the logo.
  for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) p.Set(x, y, kLightGray);
  return p;
}

bool Write(const Picture& p, const char* path) {
  std::string error;
  if (WritePngPixels(p.Pixels(), p.Width(), p.Height(), path, error)) return true;
  std::fprintf(stderr, "kelvask-artwork: %s\n", error.c_str());
  return false;
}

}  // namespace
}  // namespace kelvask

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kelvask-artwork LOGO.png ICON.png\n");
    return 2;
  }
  return kelvask::Write(kelvask::Logo(), argv[1]) && kelvask::Write(kelvask::Icon(), argv[2]) ? 0 : 1;
}
