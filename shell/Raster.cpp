#include "shell/Raster.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <mutex>

namespace kelvask {
namespace {

constexpr std::size_t kPixelCount = static_cast<std::size_t>(Raster::Width) * Raster::Height;

// Buffers of released rasters, kept for the next ones: a window open then costs neither an
// allocation nor the page faults of 1.1 MB of fresh memory. A few are enough: at most three
// windows are open at once, plus pictures copied for tests and the render tool.
class BufferPool {
 public:
  std::vector<Rgb> Take() {
    std::lock_guard lock(mutex_);
    if (free_.empty()) return std::vector<Rgb>(kPixelCount);
    std::vector<Rgb> buffer = std::move(free_.back());
    free_.pop_back();
    return buffer;
  }
  void Give(std::vector<Rgb>&& buffer) {
    if (buffer.size() != kPixelCount) return;
    std::lock_guard lock(mutex_);
    if (free_.size() < kKept) free_.push_back(std::move(buffer));
  }

 private:
  static constexpr std::size_t kKept = 6;
  std::mutex mutex_;
  std::vector<std::vector<Rgb>> free_;
};

// Never destroyed, so that a raster released during the program's exit still finds it.
BufferPool& Pool() {
  static BufferPool* pool = new BufferPool;
  return *pool;
}

}  // namespace

void FillLongRun(Rgb* p, int n, Rgb colour) {
  // A pixel is one 32-bit word, and so is wchar_t here: the C library's wide fill is the
  // memset of 32-bit words, with the same wide stores as memset itself.
  static_assert(sizeof(wchar_t) == sizeof(Rgb));
  std::wmemset(reinterpret_cast<wchar_t*>(p), std::bit_cast<wchar_t>(colour), static_cast<std::size_t>(n));
}

Raster::Raster() : pixels_(Pool().Take()) {}

Raster::~Raster() { Pool().Give(std::move(pixels_)); }

Raster::Raster(const Raster& other) : pixels_(Pool().Take()), groundOwed_(other.groundOwed_) {
  if (!groundOwed_) std::memcpy(pixels_.data(), other.pixels_.data(), kPixelCount * sizeof(Rgb));
}

Raster& Raster::operator=(const Raster& other) {
  if (this == &other) return *this;
  groundOwed_ = other.groundOwed_;
  if (!groundOwed_) std::memcpy(pixels_.data(), other.pixels_.data(), kPixelCount * sizeof(Rgb));
  return *this;
}

void Raster::Settle() const {
  if (!groundOwed_) return;
  groundOwed_ = false;
  FillPixels(pixels_.data(), static_cast<int>(kPixelCount), kGround);
}

Rgb Raster::Pixel(int x, int y) const {
  if (!kBounds.Contains(x, y)) return kGround;
  if (groundOwed_) return kGround;
  return pixels_[static_cast<std::size_t>(y * Width + x)];
}

void Raster::SetPixel(int x, int y, Rgb colour) {
  if (!kBounds.Contains(x, y)) return;
  Settle();
  pixels_[static_cast<std::size_t>(y * Width + x)] = colour;
}

const std::vector<Rgb>& Raster::Pixels() const {
  Settle();
  return pixels_;
}

void Raster::Fill(Rgb colour) {
  groundOwed_ = false;
  FillPixels(pixels_.data(), static_cast<int>(kPixelCount), colour);
}

}  // namespace kelvask
