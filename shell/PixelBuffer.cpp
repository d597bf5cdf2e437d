#include "shell/PixelBuffer.h"

#include <sys/mman.h>

#include <cstdlib>

namespace kelvask::pixel_memory {

void* Allocate(std::size_t bytes) {
  if (bytes < kLargeBlock) {
    if (void* block = std::malloc(bytes == 0 ? 1 : bytes)) return block;
    throw std::bad_alloc();
  }
  const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* block = std::aligned_alloc(kHugePage, rounded);
  if (block == nullptr) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  // Only advice: where huge pages are off, the block is ordinary memory.
  (void)madvise(block, rounded, MADV_HUGEPAGE);
#endif
  return block;
}

void Release(void* block) noexcept { std::free(block); }

}  // namespace kelvask::pixel_memory
