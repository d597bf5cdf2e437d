#include "resources/Artwork.h"

#include <png.h>

#include <cstddef>

namespace kelvask {

extern const unsigned char kLOGOPng[];
extern const std::size_t kLOGOPngSize;
extern const unsigned char kICONPng[];
extern const std::size_t kICONPngSize;

namespace {

ArtworkImage Decode(const unsigned char* bytes, std::size_t size) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ArtworkImage out;
  if (!png_image_begin_read_from_memory(&image, bytes, size)) return out;
  image.format = PNG_FORMAT_RGB;
  out.Width = static_cast<int>(image.width);
  out.Height = static_cast<int>(image.height);
  out.Rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.Rgb.data(), 0, nullptr)) out = ArtworkImage{};
  png_image_free(&image);
  return out;
}

}  // namespace

ArtworkImage DecodeLogoArtwork() { return Decode(kLOGOPng, kLOGOPngSize); }
ArtworkImage DecodeIconArtwork() { return Decode(kICONPng, kICONPngSize); }

}  // namespace kelvask
