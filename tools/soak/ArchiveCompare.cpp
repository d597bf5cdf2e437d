#include "tools/soak/ArchiveCompare.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace kelvask {

bool SameDraws(std::span<const DrawRecord> a, std::span<const DrawRecord> b) {
  static_assert(std::has_unique_object_representations_v<DrawRecord>, "equal records must be equal bytes");
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

std::string ArchiveDifference(const DrawHistory& got, const DrawHistory& want) {
  const int total = got.TotalDraws();
  if (total != want.TotalDraws())
    return "holds " + std::to_string(total) + " draws instead of " + std::to_string(want.TotalDraws());
  // The draws the total counts (the store's invariants keep it the archive's size; never read past either).
  const std::size_t counted = std::min({static_cast<std::size_t>(std::max(total, 0)), got.Archive().size(), want.Archive().size()});
  const std::span<const DrawRecord> ours(got.Archive().data(), counted);
  const std::span<const DrawRecord> theirs(want.Archive().data(), counted);
  if (!SameDraws(ours, theirs)) {
    const auto first = std::mismatch(ours.begin(), ours.end(), theirs.begin()).first;
    return "differs at draw " + std::to_string(first - ours.begin());
  }
  if (got.RingPos() != want.RingPos() || got.RingWraps() != want.RingWraps()) return "has another ring position";
  return {};
}

}  // namespace kelvask
