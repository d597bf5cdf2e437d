#pragma once
// A fair machine's twin of a history: as many draws, on the same draw calendar, each five
// different numbers from the statistics layer's seeded generator, so a seed names one twin on
// every machine.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "history/DrawHistory.h"

namespace kelvask {

// The first `draws` draws of the fair machine seeded with `seed`.
[[nodiscard]] std::vector<DrawRecord> TwinArchive(std::uint64_t seed, int draws);

// A seed written as a whole number 0..18446744073709551615 (digits only), or false.
[[nodiscard]] bool ParseSeed(std::string_view text, std::uint64_t& seed);

// The seed of a twin named "twin:S" (S a whole number), or false when the text is no such name.
[[nodiscard]] bool ParseTwinName(const std::string& name, std::uint64_t& seed);

}  // namespace kelvask
