#include "statistics/backtest/BlindTest.h"

#include "statistics/FairMachine.h"
#include "statistics/TwinHistory.h"

namespace kelvask {

std::vector<BlindEntry> MakeBlindSet(const DrawHistory& real, std::uint64_t seed) {
  FairMachine machine(seed);
  std::vector<BlindEntry> set(4);
  set[0].What = "the real history";
  set[0].Real = true;
  set[0].History = real;
  for (std::size_t i = 1; i < 4; ++i) {
    const std::uint64_t twinSeed = machine.NextWord();
    set[i].What = "a fair machine's twin, seed " + std::to_string(twinSeed);
    std::string problem;
    // A twin of a valid history's length is always a valid history.
    (void)DrawHistory::FromArchive(TwinArchive(twinSeed, real.TotalDraws()), set[i].History, problem);
  }
  // Fisher-Yates over the four, then letters in the new order.
  for (int i = 3; i > 0; --i) std::swap(set[static_cast<std::size_t>(i)], set[static_cast<std::size_t>(machine.UniformBelow(i + 1))]);
  for (std::size_t i = 0; i < 4; ++i) set[i].Letter = static_cast<char>('A' + i);
  return set;
}

std::string BlindKey(const std::vector<BlindEntry>& set, std::uint64_t seed) {
  std::string key = "Blind test, seed " + std::to_string(seed) +
                    ": one of these histories was drawn by the real machine, the others by a fair one.\n";
  for (const BlindEntry& e : set) key += std::string(1, e.Letter) + ": " + e.What + "\n";
  return key;
}

}  // namespace kelvask
