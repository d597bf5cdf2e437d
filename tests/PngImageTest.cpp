// The one PNG reader: what the writer wrote comes back pixel for pixel and in reading order,
// and a missing, truncated or foreign file is refused by name, leaving no half-read picture.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/catalog/PngWriter.h"
#include "resources/Artwork.h"
#include "resources/PngImage.h"
#include "tests/TempFolder.h"

namespace kelvask {
namespace {

namespace fs = std::filesystem;

class PngImageTest : public TempFolderTest {
 protected:
  PngImageTest() : TempFolderTest("kelvask-png-") {}

  // 3 x 2 pixels, each colour different, so a swapped channel, row or column shows.
  const std::vector<Rgb> pixels_ = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {1, 2, 3}, {250, 128, 7}, {0, 0, 0}};

  std::string Written() {
    const std::string path = (root / "small.png").string();
    std::string error;
    EXPECT_TRUE(WritePngPixels(pixels_, 3, 2, path, error)) << error;
    return path;
  }
};

TEST_F(PngImageTest, WhatTheWriterWroteReadsBackInReadingOrder) {
  PngImage image;
  std::string error;
  ASSERT_TRUE(ReadPngFile(Written(), image, error)) << error;
  ASSERT_EQ(image.Width, 3);
  ASSERT_EQ(image.Height, 2);
  EXPECT_EQ(image.At(0, 0), 0xFF0000u);
  EXPECT_EQ(image.At(2, 0), 0x0000FFu);
  EXPECT_EQ(image.At(0, 1), 0x010203u);
  EXPECT_EQ(image.At(1, 1), 0xFA8007u);

  std::vector<Rgb> back;
  int width = 0, height = 0;
  ASSERT_TRUE(ReadPng(Written(), back, width, height, error)) << error;
  EXPECT_EQ(back, pixels_);
}

TEST_F(PngImageTest, ABadFileIsRefusedByNameAndLeavesNothingHalfRead) {
  const std::string good = Written();
  std::ifstream in(good, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  struct Case {
    const char* Name;
    std::string Content;
  };
  for (const Case& c : {Case{"truncated.png", bytes.substr(0, bytes.size() / 2)}, Case{"text.png", "draw,n1\n"},
                        Case{"empty.png", ""}}) {
    SCOPED_TRACE(c.Name);
    const std::string path = (root / c.Name).string();
    std::ofstream(path, std::ios::binary) << c.Content;
    PngImage image;
    std::string error;
    EXPECT_FALSE(ReadPngFile(path, image, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_TRUE(image.Rgb.empty());
    EXPECT_EQ(image.Width, 0);
  }
  PngImage image;
  std::string error;
  EXPECT_FALSE(ReadPngFile((root / "missing.png").string(), image, error));
  EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
  EXPECT_FALSE(DecodePng(reinterpret_cast<const unsigned char*>(bytes.data()), 20, image, error));
}

// The build decodes the artwork into the program: its pixels are those of the PNG files.
TEST(PngImage, TheCompiledInArtworkHasThePixelsOfItsPngFiles) {
  const PngImage logo = DecodeLogoArtwork(), icon = DecodeIconArtwork();
  EXPECT_EQ(logo.Width, 166);
  EXPECT_EQ(logo.Height, 158);
  EXPECT_EQ(logo.Rgb.size(), 166u * 158u * 3u);
  EXPECT_EQ(icon.Width, 32);
  EXPECT_EQ(icon.Rgb.size(), 32u * 32u * 3u);
  const std::pair<const char*, const PngImage*> files[] = {{"logo.png", &logo}, {"icon.png", &icon}};
  for (const auto& [name, compiled] : files) {
    SCOPED_TRACE(name);
    PngImage file;
    std::string error;
    ASSERT_TRUE(ReadPngFile((fs::path(KELVASK_SOURCE_DIR) / "resources" / name).string(), file, error)) << error;
    EXPECT_EQ(compiled->Width, file.Width);
    EXPECT_EQ(compiled->Height, file.Height);
    EXPECT_TRUE(compiled->Rgb == file.Rgb);
  }
}

// A test may leave a read-only folder behind; its clean-up still removes everything, as an
// ordinary user (the superuser may remove anything), and does not throw.
TEST(TempFolder, ItsCleanUpRemovesAReadOnlyFolderWithoutThrowing) {
  fs::path made;
  {
    TempFolder outer("kelvask-clean-up-");
    ASSERT_FALSE(outer.Path().empty());
    made = outer.Path();
    RunAsUser(outer.Path(), [&] {
      const fs::path locked = outer.Path() / "locked";
      std::error_code error;
      fs::create_directories(locked / "inner", error);
      std::ofstream(locked / "inner" / "file.txt") << "x";
      fs::permissions(locked / "inner", fs::perms::owner_read | fs::perms::owner_exec, error);
      fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec, error);
      if (error) return "cannot make the read-only folder: " + error.message();
      RemoveTree(outer.Path());
      return fs::exists(outer.Path()) ? std::string("the folder is still there") : std::string();
    });
  }
  EXPECT_FALSE(fs::exists(made));
}

}  // namespace
}  // namespace kelvask
