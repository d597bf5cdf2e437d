#include "resources/Artwork.h"

#include <cstddef>

namespace kelvask {

extern const unsigned char kLOGOPng[];
extern const std::size_t kLOGOPngSize;
extern const unsigned char kICONPng[];
extern const std::size_t kICONPngSize;

namespace {

PngImage Decode(const unsigned char* bytes, std::size_t size) {
  PngImage image;
  std::string error;
  (void)DecodePng(bytes, size, image, error);  // a damaged PNG leaves it empty
  return image;
}

}  // namespace

PngImage DecodeLogoArtwork() { return Decode(kLOGOPng, kLOGOPngSize); }
PngImage DecodeIconArtwork() { return Decode(kICONPng, kICONPngSize); }

}  // namespace kelvask
