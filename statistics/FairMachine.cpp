#include "statistics/FairMachine.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>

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
  // The balls 1..35 as bytes: the machine's starting order is two wide copies.
  static constexpr std::array<std::uint8_t, 35> kInOrder = [] {
    std::array<std::uint8_t, 35> order{};
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint8_t>(i + 1);
    return order;
  }();
  std::array<std::uint8_t, 35> balls = kInOrder;
  // Position i swaps with i + UniformBelow(35 - i), as in UniformBelow word for word.
  std::swap(balls[0], balls[static_cast<std::size_t>(0 + UniformBelowFixed<35>())]);
  std::swap(balls[1], balls[static_cast<std::size_t>(1 + UniformBelowFixed<34>())]);
  std::swap(balls[2], balls[static_cast<std::size_t>(2 + UniformBelowFixed<33>())]);
  std::swap(balls[3], balls[static_cast<std::size_t>(3 + UniformBelowFixed<32>())]);
  std::swap(balls[4], balls[static_cast<std::size_t>(4 + UniformBelowFixed<31>())]);
  std::array<int, 5> draw{};
  std::copy_n(balls.begin(), 5, draw.begin());
  // Ascending by a fixed network of nine compare-exchanges: no branch to mispredict on
  // random numbers, the same five in the same order as a sort.
  const auto order = [&draw](std::size_t a, std::size_t b) {
    const int low = std::min(draw[a], draw[b]);
    draw[b] = std::max(draw[a], draw[b]);
    draw[a] = low;
  };
  order(0, 1), order(3, 4), order(2, 4), order(2, 3), order(0, 3);
  order(0, 2), order(1, 4), order(1, 3), order(1, 2);
  return draw;
}

}  // namespace kelvask
