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
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  // A run of a good part of the raster goes through the processor's string store, as the C
  // library's memset of so many bytes does: it writes whole cache lines without reading them
  // first, where the wide fill below reads each line before writing it (about 1.2 times the
  // time). A shorter run pays more for the string store's start than it saves.
  constexpr int kStringStoreRun = 32 * 1024;
  if (n >= kStringStoreRun) {
    auto count = static_cast<std::size_t>(n);
    asm volatile("rep stosl" : "+D"(p), "+c"(count) : "a"(std::bit_cast<std::uint32_t>(colour)) : "memory");
    return;
  }
#endif
  // A pixel is one 32-bit word, and so is wchar_t here: the C library's wide fill is the
  // memset of 32-bit words, with the same wide stores as memset itself.
  static_assert(sizeof(wchar_t) == sizeof(Rgb));
  std::wmemset(reinterpret_cast<wchar_t*>(p), std::bit_cast<wchar_t>(colour), static_cast<std::size_t>(n));
}

void FillWideRows(Rgb* row, int n, int rows, Rgb colour) {
  // The pixels between one row's part and the next one's, kept and put back after the run.
  const int gap = Raster::Width - n;
  Rgb kept[static_cast<std::size_t>(Raster::Height) * raster_detail::kWideGap];
  for (int r = 0; r + 1 < rows; ++r) std::memcpy(kept + r * gap, row + r * Raster::Width + n, static_cast<std::size_t>(gap) * sizeof(Rgb));
  FillLongRun(row, (rows - 1) * Raster::Width + n, colour);
  for (int r = 0; r + 1 < rows; ++r) std::memcpy(row + r * Raster::Width + n, kept + r * gap, static_cast<std::size_t>(gap) * sizeof(Rgb));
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
