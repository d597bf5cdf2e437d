#include "statistics/FairMachine.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <numeric>

namespace kelvask {

FairMachine::FairMachine(std::uint64_t seed) : engine_(seed) {}

std::uint64_t FairMachine::NextWord() { return engine_(); }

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
  for (int i = 0; i < 5; ++i) {
    const int j = i + UniformBelow(35 - i);
    std::swap(balls[static_cast<std::size_t>(i)], balls[static_cast<std::size_t>(j)]);
  }
  std::array<int, 5> draw{};
  std::copy_n(balls.begin(), 5, draw.begin());
  std::sort(draw.begin(), draw.end());
  return draw;
}

}  // namespace kelvask
