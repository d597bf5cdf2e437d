/*
 * Converts the decoded artwork from byte triples to one colour per pixel. Each picture is decoded
 * on first request and then kept, so the returned references stay valid.
 */
#include "shell/Logo.h"

#include "resources/Artwork.h"

namespace kelvask {
namespace {

Bitmap ToBitmap(const char* name, const PngImage& image) {
  Bitmap bitmap{name, image.Width, image.Height, {}};
  bitmap.Pixels.reserve(image.Rgb.size() / 3);
  // An incomplete last triple is dropped, not read past.
  for (std::size_t i = 0; i + 2 < image.Rgb.size(); i += 3)
    bitmap.Pixels.push_back(Rgb{image.Rgb[i], image.Rgb[i + 1], image.Rgb[i + 2]});
  return bitmap;
}

}  // namespace

const Bitmap& LogoBitmap() {
  static const Bitmap logo = ToBitmap("BITMAP_1", DecodeLogoArtwork());
  return logo;
}

const Bitmap& ProgramIcon() {
  static const Bitmap icon = ToBitmap("ICON", DecodeIconArtwork());
  return icon;
}

}  // namespace kelvask
