/*
 * Decodes a PNG from memory or from a file into rows of 8-bit RGB: both entry points begin a
 * libpng read in their own way, and FinishRead completes it, releases it and leaves the image
 * empty on failure.
 */
#include "resources/PngImage.h"

#include <png.h>

namespace kelvask {
namespace {

// Finishes a read begun on `png`, which this frees in every case.
bool FinishRead(png_image& png, PngImage& image, std::string& error) {
  png.format = PNG_FORMAT_RGB;  // an alpha channel is composited onto black
  image.Width = static_cast<int>(png.width);
  image.Height = static_cast<int>(png.height);
  // The format has to be set before this, as the macro counts bytes from it: 4 x 2 pixels in RGB
  // take 24.
  image.Rgb.assign(PNG_IMAGE_SIZE(png), 0);
  const bool read = png_image_finish_read(&png, nullptr, image.Rgb.data(), 0, nullptr) != 0;
  if (!read) {
    error = png.message;
    image = PngImage{};
  }
  png_image_free(&png);
  return read;
}

}  // namespace

bool DecodePng(const unsigned char* bytes, std::size_t size, PngImage& image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes, size)) {
    error = png.message;
    image = PngImage{};
    return false;
  }
  return FinishRead(png, image, error);
}

bool ReadPngFile(const std::string& path, PngImage& image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    error = "cannot read " + path + ": " + png.message;
    image = PngImage{};
    return false;
  }
  if (FinishRead(png, image, error)) return true;
  error = "cannot read " + path + ": " + error;
  return false;
}

}  // namespace kelvask
