#include "statistics/backtest/BlindTest.h"

#include "statistics/FairMachine.h"
#include "statistics/TwinHistory.h"

namespace kelvask {
namespace {

// The real history's first `draws` draws and three twins of that length, shuffled; `machine`
// gives the twins' seeds and the shuffle.
std::vector<BlindEntry> BlindSetOf(const DrawHistory& real, int draws, FairMachine& machine) {
  std::vector<BlindEntry> set(4);
  set[0].What = "the real history";
  set[0].Real = true;
  std::string problem;
  // The first draws (at least 208) of a valid history, and twins of their length, are valid histories.
  if (draws == real.TotalDraws())
    set[0].History = real;
  else
    (void)DrawHistory::FromArchive({real.Archive().begin(), real.Archive().begin() + draws}, set[0].History, problem);
  for (std::size_t i = 1; i < 4; ++i) {
    const std::uint64_t twinSeed = machine.NextWord();
    set[i].What = "a fair machine's twin, seed " + std::to_string(twinSeed);
    (void)DrawHistory::FromArchive(TwinArchive(twinSeed, draws), set[i].History, problem);
  }
  // Fisher-Yates over the four, then letters in the new order.
  for (int i = 3; i > 0; --i) std::swap(set[static_cast<std::size_t>(i)], set[static_cast<std::size_t>(machine.UniformBelow(i + 1))]);
  for (std::size_t i = 0; i < 4; ++i) set[i].Letter = static_cast<char>('A' + i);
  return set;
}

}  // namespace

std::vector<BlindEntry> MakeBlindSet(const DrawHistory& real, std::uint64_t seed) {
  FairMachine machine(seed);
  return BlindSetOf(real, real.TotalDraws(), machine);
}

OlderBlindSet MakeOlderBlindSet(const DrawHistory& real, std::uint64_t seed) {
  OlderBlindSet older;
  if (real.TotalDraws() < kOlderBlindMinimum) return older;
  FairMachine machine(seed);
  older.Draws = kRingSize + machine.UniformBelow(real.TotalDraws() - kOlderBlindMinimum + 1);
  older.Entries = BlindSetOf(real, older.Draws, machine);
  return older;
}

std::string BlindKey(const std::vector<BlindEntry>& set, std::uint64_t seed) {
  std::string key = "Blind test, seed " + std::to_string(seed) +
                    ": one of these histories was drawn by the real machine, the others by a fair one.\n";
  for (const BlindEntry& e : set) key += std::string(1, e.Letter) + ": " + e.What + "\n";
  return key;
}

}  // namespace kelvask
