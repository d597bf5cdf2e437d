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

// A blind set for a page whose other pictures show the real history's newest 208 draws: the
// real history as it stood `Draws` draws in (208 to 208 fewer than it holds, chosen by the
// seed) and three twins of that length, so the 208 draws the set's views picture are none of
// those. Empty (Draws 0) for a history of fewer than 416 draws, where no such stretch exists.
inline constexpr int kOlderBlindMinimum = 2 * kRingSize;
struct OlderBlindSet {
  int Draws = 0;
  std::vector<BlindEntry> Entries;
};
[[nodiscard]] OlderBlindSet MakeOlderBlindSet(const DrawHistory& real, std::uint64_t seed);

// The key file's text: which letter is which.
[[nodiscard]] std::string BlindKey(const std::vector<BlindEntry>& set, std::uint64_t seed);

}  // namespace kelvask
