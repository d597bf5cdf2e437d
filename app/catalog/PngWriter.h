#pragma once
// Writes a canvas (or part of one) as an 8-bit RGB PNG file through libpng, and reads one back
// as canvas pixels (through the one reader, resources/PngImage.h).

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "shell/Canvas.h"

namespace kelvask {

// True when written; otherwise `error` says why (naming the file).
[[nodiscard]] bool WritePng(const Canvas& canvas, const std::string& path, std::string& error);
// The canvas as the bytes of a PNG file, e.g. for a data: URI; false with `error` when encoding fails.
[[nodiscard]] bool EncodePng(const Canvas& canvas, std::string& bytes, std::string& error);
// Writes the PNG to an open stream (standard output); `name` names it in the error.
[[nodiscard]] bool WritePngTo(const Canvas& canvas, std::FILE* file, const std::string& name, std::string& error);
[[nodiscard]] bool WritePngPixels(std::span<const Rgb> pixels, int width, int height, const std::string& path,
                                  std::string& error);
// False with `error` when the file is missing or not a PNG.
[[nodiscard]] bool ReadPng(const std::string& path, std::vector<Rgb>& pixels, int& width, int& height,
                           std::string& error);

}  // namespace kelvask
