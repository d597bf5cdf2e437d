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

bool ParseTwinName(const std::string& name, std::uint64_t& seed) {
  constexpr std::string_view prefix = "twin:";
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return false;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  const auto [end, error] = std::from_chars(first, last, seed);
  return error == std::errc{} && end == last;
}

}  // namespace kelvask
