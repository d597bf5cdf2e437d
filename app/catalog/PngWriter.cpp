/*
 * Encodes canvas pixels as PNG and reads PNG files back into pixels. Both output routes end in
 * EncodePixels, which receives the connection to its sink as a callback: files and open streams
 * pass through WritePngStream, while EncodePng collects the bytes in a string. Failures come back
 * as false with a message, prefixed by the caller that knows the destination.
 */
#include "app/catalog/PngWriter.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "resources/PngImage.h"

namespace kelvask {
namespace {

// unique_ptr skips the deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool WritePng(const Canvas& canvas, const std::string& path, std::string& error) {
  return WritePngPixels(canvas.Pixels(), Canvas::Width, Canvas::Height, path, error);
}

namespace {

// Encodes the pixels through libpng into whatever `init` connects (a file or a memory sink);
// false with "out of memory" or "the PNG encoder failed" in `why`.
bool EncodePixels(std::span<const Rgb> pixels, int width, int height, const std::function<void(png_structp)>& init,
                  std::string& why) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    why = "out of memory";
    return false;
  }
  // libpng reports errors by jumping back here, so this must stand before init and every later
  // libpng call that can fail.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    why = "the PNG encoder failed";
    return false;
  }
  init(png);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Pixels are blue, green, red and a filler byte in memory.
  static_assert(sizeof(Rgb) == 4);
  // These describe the four-byte input rows, not the three-byte file format, so they follow the
  // header: libpng swaps blue with red and drops the filler.
  png_set_bgr(png);
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  for (int y = 0; y < height; ++y) {
    // Row y starts at pixel y * width, e.g. 20 for row 2 at width 10, so the span must hold width
    // * height pixels.
    auto* row = const_cast<png_bytep>(reinterpret_cast<const png_byte*>(&pixels[static_cast<std::size_t>(y * width)]));
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool WritePngStream(std::span<const Rgb> pixels, int width, int height, std::FILE* file, const std::string& path,
                    std::string& error) {
  std::string why;
  if (!EncodePixels(pixels, width, height, [file](png_structp png) { png_init_io(png, file); }, why)) {
    error = "cannot write " + path + ": " + why;
    return false;
  }
  // Flushing here brings out late write errors such as a full disk, since FileCloser discards the
  // result of fclose. The stream stays open for its owner.
  if (std::fflush(file) != 0 || std::ferror(file)) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

// libpng calls this repeatedly with successive pieces, so each must be appended.
void AppendToString(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

}  // namespace

bool EncodePng(const Canvas& canvas, std::string& bytes, std::string& error) {
  bytes.clear();
  std::string why;
  if (!EncodePixels(canvas.Pixels(), Canvas::Width, Canvas::Height,
                    [&bytes](png_structp png) { png_set_write_fn(png, &bytes, AppendToString, nullptr); }, why)) {
    error = "cannot encode the picture: " + why;
    return false;
  }
  return true;
}

bool WritePngPixels(std::span<const Rgb> pixels, int width, int height, const std::string& path,
                    std::string& error) {
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return WritePngStream(pixels, width, height, file.get(), path, error);
}

bool WritePngTo(const Canvas& canvas, std::FILE* file, const std::string& name, std::string& error) {
  return WritePngStream(canvas.Pixels(), Canvas::Width, Canvas::Height, file, name, error);
}

bool ReadPng(const std::string& path, std::vector<Rgb>& pixels, int& width, int& height, std::string& error) {
  PngImage image;
  // On failure the caller's pixels and sizes stay untouched.
  if (!ReadPngFile(path, image, error)) return false;
  width = image.Width;
  height = image.Height;
  pixels.clear();
  pixels.reserve(image.Rgb.size() / 3);
  // The bound takes whole triples only: 7 bytes would give two pixels.
  for (std::size_t i = 0; i + 2 < image.Rgb.size(); i += 3) pixels.emplace_back(image.Rgb[i], image.Rgb[i + 1], image.Rgb[i + 2]);
  return true;
}

}  // namespace kelvask
