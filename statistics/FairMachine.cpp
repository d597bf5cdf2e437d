#include "statistics/FairMachine.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <numeric>

namespace kelvask {

FairMachine::FairMachine(std::uint64_t seed) : engine_(seed) {}

std::uint64_t FairMachine::NextWord() { return engine_(); }

namespace {

// The rejection rule of UniformBelow for one range; with the range known when compiling,
// both remainders become multiplications (the draws' five ranges are 35 down to 31).
template <std::uint64_t Range>
int BelowRange(std::mt19937_64& engine) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  constexpr std::uint64_t excess = (kMax % Range + 1) % Range;
  constexpr std::uint64_t largestMultiple = kMax - excess + 1;  // words from here are rejected
  for (;;) {
    const std::uint64_t word = engine();
    if (excess == 0 || word < largestMultiple) return static_cast<int>(word % Range);
  }
}

}  // namespace

int FairMachine::UniformBelow(int n) {
  assert(n >= 1);
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  const auto range = static_cast<std::uint64_t>(n);
  // 2^64 mod n words at the top would favour the low remainders; when it is 0 none do.
  const std::uint64_t excess = (kMax % range + 1) % range;
  const std::uint64_t largestMultiple = kMax - excess + 1;  // words from here are rejected
  for (;;) {
    const std::uint64_t word = NextWord();
    if (excess == 0 || word < largestMultiple) return static_cast<int>(word % range);
  }
}

std::array<int, 5> FairMachine::NextDraw() {
  std::array<int, 35> balls{};
  std::iota(balls.begin(), balls.end(), 1);
  // Position i swaps with i + UniformBelow(35 - i), as in UniformBelow word for word.
  std::swap(balls[0], balls[static_cast<std::size_t>(0 + BelowRange<35>(engine_))]);
  std::swap(balls[1], balls[static_cast<std::size_t>(1 + BelowRange<34>(engine_))]);
  std::swap(balls[2], balls[static_cast<std::size_t>(2 + BelowRange<33>(engine_))]);
  std::swap(balls[3], balls[static_cast<std::size_t>(3 + BelowRange<32>(engine_))]);
  std::swap(balls[4], balls[static_cast<std::size_t>(4 + BelowRange<31>(engine_))]);
  std::array<int, 5> draw{};
  std::copy_n(balls.begin(), 5, draw.begin());
  std::sort(draw.begin(), draw.end());
  return draw;
}

}  // namespace kelvask
