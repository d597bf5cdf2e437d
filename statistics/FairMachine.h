#pragma once
// A fair 5-of-35 draw machine for simulations: every figure it gives repeats exactly on any
// machine and library, because it uses no standard distribution.
//
// Mapping: std::mt19937_64 seeded with the seed gives raw 64-bit words. UniformBelow(n) takes
// words and rejects those at or above the largest multiple of n below 2^64, so the remainder
// modulo n is exactly uniform. NextDraw runs a partial Fisher-Yates shuffle over 1..35 for five
// positions (position i swaps with i + UniformBelow(35 - i)) and returns those five, ascending.

#include <array>
#include <cstdint>
#include <random>

namespace kelvask {

class FairMachine {
 public:
  explicit FairMachine(std::uint64_t seed);

  // The generator's next raw 64-bit word.
  std::uint64_t NextWord();
  // A number 0..n-1, every one equally likely; n >= 1.
  int UniformBelow(int n);
  // UniformBelow(Range) for a range known when compiling: the same words give the same
  // numbers, with both remainders reckoned by the compiler instead of divided at run time.
  template <std::uint64_t Range>
  int UniformBelowFixed() {
    static_assert(Range >= 1);
    constexpr std::uint64_t kMax = ~std::uint64_t{0};
    constexpr std::uint64_t excess = (kMax % Range + 1) % Range;
    constexpr std::uint64_t largestMultiple = kMax - excess + 1;  // words from here are rejected
    for (;;) {
      const std::uint64_t word = engine_();
      if (excess == 0 || word < largestMultiple) return static_cast<int>(word % Range);
    }
  }
  // Five different numbers 1..35, ascending, every set of five equally likely.
  std::array<int, 5> NextDraw();

 private:
  std::mt19937_64 engine_;
};

}  // namespace kelvask
