#include "tools/soak/ArchiveCompare.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

namespace kelvask {

bool SameDraws(std::span<const DrawRecord> a, std::span<const DrawRecord> b) {
  static_assert(sizeof(DrawRecord) == 5 && std::has_unique_object_representations_v<DrawRecord>,
                "a record is its five numbers");
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

std::size_t FirstDifference(std::span<const DrawRecord> a, std::span<const DrawRecord> b) {
  // Whole runs of draws as bytes first, then the draws of the run that differs.
  constexpr std::size_t kRun = 64;
  const std::size_t common = std::min(a.size(), b.size());
  std::size_t d = 0;
  while (d + kRun <= common && SameDraws(a.subspan(d, kRun), b.subspan(d, kRun))) d += kRun;
  while (d < common && a[d] == b[d]) ++d;
  return d;
}

bool EveryDrawValid(std::span<const DrawRecord> draws) {
  // Each number exceeds the one before it in its draw (the first exceeds 0) and is at most 35.
  // Sixteen draws are 80 bytes, which the compiler takes in whole vectors: each byte is set
  // against the byte before it, masked off where that byte ends the previous draw.
  constexpr std::size_t kBlockDraws = 16;
  constexpr std::size_t kBlockBytes = kBlockDraws * sizeof(DrawRecord);
  static constexpr auto kSameDraw = [] {
    std::array<unsigned char, kBlockBytes> mask{};
    for (std::size_t j = 0; j < kBlockBytes; ++j) mask[j] = j % sizeof(DrawRecord) == 0 ? 0x00 : 0xFF;
    return mask;
  }();
  const auto* bytes = reinterpret_cast<const unsigned char*>(draws.data());
  const std::size_t blocks = draws.size() / kBlockDraws;
  std::array<unsigned char, kBlockBytes> faults{};
  for (std::size_t k = 0; k < blocks; ++k) {
    const unsigned char* block = bytes + k * kBlockBytes;
    faults[0] |= static_cast<unsigned char>((block[0] == 0) | (block[0] > 35));
    for (std::size_t j = 1; j < kBlockBytes; ++j)
      faults[j] |= static_cast<unsigned char>((block[j] <= (block[j - 1] & kSameDraw[j])) | (block[j] > 35));
  }
  unsigned char any = 0;
  for (const unsigned char fault : faults) any |= fault;
  if (any != 0) return false;
  return std::all_of(draws.begin() + static_cast<std::ptrdiff_t>(blocks * kBlockDraws), draws.end(),
                     [](const DrawRecord& draw) { return draw.IsValid(); });
}

std::string ArchiveDifference(const DrawHistory& got, const DrawHistory& want) {
  const int total = got.TotalDraws();
  if (total != want.TotalDraws())
    return "holds " + std::to_string(total) + " draws instead of " + std::to_string(want.TotalDraws());
  // The draws the total counts (the store's invariants keep it the archive's size; never read past either).
  const std::size_t counted = std::min({static_cast<std::size_t>(std::max(total, 0)), got.Archive().size(), want.Archive().size()});
  const std::span<const DrawRecord> ours(got.Archive().data(), counted);
  const std::span<const DrawRecord> theirs(want.Archive().data(), counted);
  if (!SameDraws(ours, theirs)) return "differs at draw " + std::to_string(FirstDifference(ours, theirs));
  if (got.RingPos() != want.RingPos() || got.RingWraps() != want.RingWraps()) return "has another ring position";
  return {};
}

}  // namespace kelvask
