#pragma once
// The storage of a raster's pixels: a vector whose allocator leaves new pixels unwritten, since
// a raster writes its ground before anything reads them, and which asks the kernel to back a
// whole raster with one huge page. A new raster then costs one page fault and one pass of
// writes instead of a fault per 4 KiB page, a pass of zeros and a pass of ground.

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

#include "shell/Colour.h"

namespace kelvask {

namespace pixel_memory {
// Blocks of at least this many bytes are rounded up to whole huge pages and so advised.
inline constexpr std::size_t kHugePage = std::size_t{2} << 20;
inline constexpr std::size_t kLargeBlock = std::size_t{1} << 20;
[[nodiscard]] void* Allocate(std::size_t bytes);
void Release(void* block) noexcept;
}  // namespace pixel_memory

template <typename T>
struct UnwrittenAllocator {
  using value_type = T;
  UnwrittenAllocator() = default;
  template <typename U>
  constexpr UnwrittenAllocator(const UnwrittenAllocator<U>&) noexcept {}  // NOLINT: rebinding
  [[nodiscard]] T* allocate(std::size_t n) { return static_cast<T*>(pixel_memory::Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t) noexcept { pixel_memory::Release(p); }
  // A pixel made without a value is left as the memory holds it: its first write gives it one.
  template <typename U>
  void construct(U*) noexcept {}
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <typename U>
  friend bool operator==(const UnwrittenAllocator&, const UnwrittenAllocator<U>&) noexcept {
    return true;
  }
};

using PixelBuffer = std::vector<Rgb, UnwrittenAllocator<Rgb>>;

}  // namespace kelvask
