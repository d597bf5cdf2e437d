#include "statistics/TwinHistory.h"

#include <charconv>

#include "statistics/FairMachine.h"

namespace kelvask {

std::vector<DrawRecord> TwinArchive(std::uint64_t seed, int draws) {
  FairMachine machine(seed);
  std::vector<DrawRecord> archive;
  archive.reserve(static_cast<std::size_t>(draws > 0 ? draws : 0));
  for (int d = 0; d < draws; ++d) {
    const auto five = machine.NextDraw();
    DrawRecord record;
    for (std::size_t i = 0; i < 5; ++i) record.Numbers[i] = static_cast<std::uint8_t>(five[i]);
    archive.push_back(record);
  }
  return archive;
}

bool ParseSeed(std::string_view text, std::uint64_t& seed) {
  if (text.empty()) return false;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, seed);
  return error == std::errc{} && end == last;
}

bool ParseTwinName(const std::string& name, std::uint64_t& seed) {
  constexpr std::string_view prefix = "twin:";
  return name.starts_with(prefix) && ParseSeed(std::string_view(name).substr(prefix.size()), seed);
}

}  // namespace kelvask
