#pragma once
// The blind test: a real history hidden among three fair machines' twins of its length, under
// shuffled letters, so a user can try to tell which one a real machine drew.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "history/DrawHistory.h"

namespace kelvask {

// The views that show the histories side by side.
inline constexpr std::array<const char*, 3> kBlindViews = {"frequency", "patterns", "skipping"};

struct BlindEntry {
  char Letter = 'A';
  std::string What;  // "the real history" or "a fair machine's twin, seed S"
  bool Real = false;
  DrawHistory History;
};

// Four entries in letter order A..D; the seed fixes the twins and the shuffle.
[[nodiscard]] std::vector<BlindEntry> MakeBlindSet(const DrawHistory& real, std::uint64_t seed);

// The key file's text: which letter is which.
[[nodiscard]] std::string BlindKey(const std::vector<BlindEntry>& set, std::uint64_t seed);

}  // namespace kelvask
