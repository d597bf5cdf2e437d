// The pixel storage: a new raster is LightGray even when its buffer was another raster's
// before, copies are independent, and reads and writes outside it are harmless.

#include "shell/Raster.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kelvask {
namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

int CountOf(const Raster& raster, Rgb colour) {
  int count = 0;
  for (const Rgb& p : raster.Pixels()) count += p == colour ? 1 : 0;
  return count;
}

// Buffers are handed on from released rasters: whatever the old one held, the new one starts
// LightGray, whether it is read first, written first or filled whole.
TEST(Raster, ANewRasterIsLightGrayWhateverItsBufferHeldBefore) {
  for (int round = 0; round < 3; ++round) {
    std::vector<std::unique_ptr<Raster>> used;
    for (int i = 0; i < 8; ++i) {
      used.push_back(std::make_unique<Raster>());
      used.back()->Fill(kRed);
    }
    used.clear();
    Raster read, written, filled;
    EXPECT_EQ(read.Pixel(5, 5), Raster::kGround);
    EXPECT_EQ(CountOf(read, Raster::kGround), Raster::Width * Raster::Height);
    written.SetPixel(3, 4, kBlue);
    EXPECT_EQ(CountOf(written, Raster::kGround), Raster::Width * Raster::Height - 1);
    EXPECT_EQ(written.Pixel(3, 4), kBlue);
    filled.FillInside(Rect{10, 10, 20, 30}, kBlue);
    EXPECT_EQ(CountOf(filled, kBlue), 200);
    EXPECT_EQ(CountOf(filled, Raster::kGround), Raster::Width * Raster::Height - 200);
  }
}

TEST(Raster, CopiesAreIndependentAndOutsideIsHarmless) {
  Raster a;
  a.FillInside(Rect{0, 0, Raster::Width, 2}, kRed);  // whole rows at once
  Raster b = a;
  b.SetPixel(0, 0, kBlue);
  EXPECT_EQ(a.Pixel(0, 0), kRed);
  EXPECT_EQ(b.Pixel(0, 0), kBlue);
  EXPECT_EQ(CountOf(b, kRed), 2 * Raster::Width - 1);
  Raster fresh;
  a = fresh;
  EXPECT_EQ(CountOf(a, Raster::kGround), Raster::Width * Raster::Height);
  for (const Point p : {Point{-1, 0}, Point{0, -1}, Point{Raster::Width, 0}, Point{0, Raster::Height}}) {
    b.SetPixel(p.X, p.Y, kRed);
    EXPECT_EQ(b.Pixel(p.X, p.Y), Raster::kGround);
  }
  EXPECT_EQ(CountOf(b, kRed), 2 * Raster::Width - 1);
}

// Fills of every narrow width and of long runs cover exactly their rectangle.
TEST(Raster, FillsCoverExactlyTheirRectangle) {
  for (int width : {1, 2, 3, 4, 5, 6, 7, 8, 63, 64, 65, 639, 640}) {
    Raster r;
    const Rect area{Raster::Width - width, 7, Raster::Width, 19};
    r.FillInside(area, kRed);
    int wrong = 0;
    for (int y = 0; y < Raster::Height; ++y)
      for (int x = 0; x < Raster::Width; ++x) wrong += r.Pixel(x, y) == (area.Contains(x, y) ? kRed : Raster::kGround) ? 0 : 1;
    EXPECT_EQ(wrong, 0) << "width " << width;
  }
}

// Runs of pixels, short and long, odd and even, from an odd pixel or an even one, cover
// exactly their pixels.
TEST(Raster, RunsCoverExactlyTheirPixels) {
  for (int start : {0, 1, 641}) {
    for (int n : {1, 7, 63, 64, 65, 4095, 4096, 4097, 8192, 8193, Raster::Width * Raster::Height - 642}) {
      Raster r;
      Rgb* const first = r.Row(0);
      FillPixels(first + start, n, kBlue);
      int wrong = 0;
      for (int i = 0; i < Raster::Width * Raster::Height; ++i)
        wrong += first[i] == (i >= start && i < start + n ? kBlue : Raster::kGround) ? 0 : 1;
      EXPECT_EQ(wrong, 0) << n << " pixels from " << start;
    }
  }
}

// A whole fill is written only when the pixels are wanted, and a fill in the colour the raster
// is still wholly owed changes nothing; once anything else is drawn, every fill shows.
TEST(Raster, AFillOwedIsWrittenBeforeAnythingReadsOrDrawsOnIt) {
  struct Case {
    const char* Name;
    void (*Then)(Raster&);
    int Red, Blue;
  };
  constexpr int kAll = Raster::Width * Raster::Height;
  const Case cases[] = {
      {"nothing more", [](Raster&) {}, kAll, 0},
      {"a fill in the owed colour", [](Raster& r) { r.FillInside(Rect{0, 0, 10, 10}, kRed); }, kAll, 0},
      {"a fill in another colour", [](Raster& r) { r.FillInside(Rect{0, 0, 10, 10}, kBlue); }, kAll - 100, 100},
      {"a pixel, then the owed colour", [](Raster& r) { r.SetPixel(1, 1, kBlue), r.FillInside(Rect{0, 0, 2, 2}, kRed); },
       kAll, 0},
      {"a row handed out and written", [](Raster& r) { r.Row(3)[4] = kBlue; }, kAll - 1, 1},
      {"a second whole fill", [](Raster& r) { r.FillInside(Raster::kBounds, kBlue); }, 0, kAll},
  };
  for (const Case& c : cases) {
    Raster r;
    r.FillInside(Rect{5, 5, 50, 50}, kBlue);  // drawn on before the fill: all of it is covered
    r.Fill(kRed);
    EXPECT_TRUE(r.Owes(kRed)) << c.Name;
    EXPECT_EQ(r.Pixel(7, 7), kRed) << c.Name;
    c.Then(r);
    EXPECT_EQ(CountOf(r, kRed), c.Red) << c.Name;
    EXPECT_EQ(CountOf(r, kBlue), c.Blue) << c.Name;
    EXPECT_FALSE(r.Owes(kRed)) << c.Name << ": the pixels were read";
    const Raster copy = r;
    EXPECT_EQ(copy.Pixels(), r.Pixels()) << c.Name;
  }
}

}  // namespace
}  // namespace kelvask
