/*
 * Copies the two compiled-in pixel tables into images that own their pixels, anew on each call.
 */
#include "resources/Artwork.h"

namespace kelvask {

extern const int kLOGOPixelsWidth, kLOGOPixelsHeight;
extern const unsigned char kLOGOPixels[];
extern const int kICONPixelsWidth, kICONPixelsHeight;
extern const unsigned char kICONPixels[];

namespace {

PngImage Pixels(const unsigned char* rgb, int width, int height) {
  PngImage image;
  image.Width = width;
  image.Height = height;
  // Three bytes per pixel, so 32 x 32 copies 3072; the factors are widened first so the product is
  // not computed in int.
  image.Rgb.assign(rgb, rgb + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  return image;
}

}  // namespace

PngImage DecodeLogoArtwork() { return Pixels(kLOGOPixels, kLOGOPixelsWidth, kLOGOPixelsHeight); }
PngImage DecodeIconArtwork() { return Pixels(kICONPixels, kICONPixelsWidth, kICONPixelsHeight); }

}  // namespace kelvask
