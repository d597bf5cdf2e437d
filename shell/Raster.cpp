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
  PixelBuffer Take() {
    std::lock_guard lock(mutex_);
    if (free_.empty()) return PixelBuffer(kPixelCount);
    PixelBuffer buffer = std::move(free_.back());
    free_.pop_back();
    return buffer;
  }
  void Give(PixelBuffer&& buffer) {
    if (buffer.size() != kPixelCount) return;
    std::lock_guard lock(mutex_);
    if (free_.size() < kKept) free_.push_back(std::move(buffer));
  }

 private:
  static constexpr std::size_t kKept = 6;
  std::mutex mutex_;
  std::vector<PixelBuffer> free_;
};

// Never destroyed, so that a raster released during the program's exit still finds it.
BufferPool& Pool() {
  static BufferPool* pool = new BufferPool;
  return *pool;
}

}  // namespace

void FillLongRun(Rgb* p, int n, Rgb colour) {
#if defined(__x86_64__) && defined(__GNUC__)
  // A run of many kilobytes (a whole raster's fill, whole rows): the processor's own string
  // store of 64-bit words, two pixels each, writes it faster than the vector loop of the wide
  // fill below, as fast as memset does its bytes.
  constexpr int kStringStoreRun = 4096;
  if (n >= kStringStoreRun) {
    const auto word = std::bit_cast<std::uint32_t>(colour);
    const std::uint64_t pair = (std::uint64_t{word} << 32) | word;
    void* to = p;
    std::size_t pairs = static_cast<std::size_t>(n) / 2;
    asm volatile("rep stosq" : "+D"(to), "+c"(pairs) : "a"(pair) : "memory");
    if (n % 2 != 0) p[n - 1] = colour;
    return;
  }
#endif
  // A pixel is one 32-bit word, and so is wchar_t here: the C library's wide fill is the
  // memset of 32-bit words, with the same wide stores as memset itself.
  static_assert(sizeof(wchar_t) == sizeof(Rgb));
  std::wmemset(reinterpret_cast<wchar_t*>(p), std::bit_cast<wchar_t>(colour), static_cast<std::size_t>(n));
}

Raster::Raster() : pixels_(Pool().Take()) {}

Raster::~Raster() { Pool().Give(std::move(pixels_)); }

Raster::Raster(const Raster& other)
    : pixels_(Pool().Take()), owed_(other.owed_), owedColour_(other.owedColour_) {
  if (!owed_) std::memcpy(pixels_.data(), other.pixels_.data(), kPixelCount * sizeof(Rgb));
}

Raster& Raster::operator=(const Raster& other) {
  if (this == &other) return *this;
  owed_ = other.owed_;
  owedColour_ = other.owedColour_;
  if (!owed_) std::memcpy(pixels_.data(), other.pixels_.data(), kPixelCount * sizeof(Rgb));
  return *this;
}

void Raster::Settle() const {
  if (!owed_) return;
  owed_ = false;
  FillPixels(pixels_.data(), static_cast<int>(kPixelCount), owedColour_);
}

Rgb Raster::Pixel(int x, int y) const {
  if (!kBounds.Contains(x, y)) return kGround;
  if (owed_) return owedColour_;
  return pixels_[static_cast<std::size_t>(y * Width + x)];
}

void Raster::SetPixel(int x, int y, Rgb colour) {
  if (!kBounds.Contains(x, y)) return;
  Settle();
  pixels_[static_cast<std::size_t>(y * Width + x)] = colour;
}

const PixelBuffer& Raster::Pixels() const {
  Settle();
  return pixels_;
}

void Raster::Fill(Rgb colour) {
  owed_ = true;
  owedColour_ = colour;
}

}  // namespace kelvask
