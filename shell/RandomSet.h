#pragma once
// The proposed set of five different numbers 1..35 and the clock-seeded 32-bit linear
// congruential generator that makes it. The set does not use the draw history.

#include <array>
#include <cstdint>

namespace kelvask {

struct TimeOfDay {
  int Hour = 0, Minute = 0, Second = 0, Hundredths = 0;
};

struct RandomState {
  std::array<std::uint8_t, 5> RandomSet{};  // in the order drawn; the window shows it sorted
  std::uint32_t RandomSeed = 0;

  friend bool operator==(const RandomState&, const RandomState&) = default;
};

// Low 16 bits hour x 256 + minute, high 16 bits second x 256 + hundredths.
[[nodiscard]] std::uint32_t SeedFromClock(const TimeOfDay& time);
// Steps the seed, then floor(seed x n / 2^32): a whole number 0..n-1.
[[nodiscard]] int Random(RandomState& state, int n);
// Draws five different numbers 1..35 from the generator as it stands, left in the order drawn.
void DrawRandomSet(RandomState& state);
// Seeds from the clock and draws five different numbers 1..35, left in the order drawn.
void GenerateRandomSet(RandomState& state, const TimeOfDay& time);
// The local time of day from the system clock.
[[nodiscard]] TimeOfDay CurrentTimeOfDay();

}  // namespace kelvask
