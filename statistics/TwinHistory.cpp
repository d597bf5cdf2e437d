/*
 * Builds draw records from a seeded fair machine and reads seeds from text; TwinArchive is a
 * TwinDraws used once.
 */
#include "statistics/TwinHistory.h"

#include <charconv>

namespace kelvask {

std::vector<DrawRecord> TwinArchive(std::uint64_t seed, int draws) { return TwinDraws(seed).First(draws); }

std::vector<DrawRecord> TwinDraws::First(int draws) {
  // A negative count becomes 0 before the cast, which would otherwise make it huge.
  const auto wanted = static_cast<std::size_t>(draws > 0 ? draws : 0);
  if (drawn_.size() < wanted) drawn_.reserve(wanted);
  while (drawn_.size() < wanted) {
    const auto five = machine_.NextDraw();
    DrawRecord record;
    for (std::size_t i = 0; i < 5; ++i) record.Numbers[i] = static_cast<std::uint8_t>(five[i]);
    drawn_.push_back(record);
  }
  return {drawn_.begin(), drawn_.begin() + static_cast<std::ptrdiff_t>(wanted)};
}

bool ParseSeed(std::string_view text, std::uint64_t& seed) {
  if (text.empty()) return false;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, seed);
  // Requiring the end of the text rejects "12x", but seed already holds 12 then, so callers must
  // not use it after false.
  return error == std::errc{} && end == last;
}

bool ParseTwinName(const std::string& name, std::uint64_t& seed) {
  constexpr std::string_view prefix = "twin:";
  return name.starts_with(prefix) && ParseSeed(std::string_view(name).substr(prefix.size()), seed);
}

}  // namespace kelvask
