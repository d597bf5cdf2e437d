/*
 * Fills a set with distinct numbers from 1 to 35 from a generator whose whole state is one 32-bit
 * seed, so seeding from the same time of day repeats the same set.
 */
#include "shell/RandomSet.h"

#include <chrono>
#include <ctime>

namespace kelvask {

std::uint32_t SeedFromClock(const TimeOfDay& time) {
  // At 13:05:09.50 low is 0x0D05 and high 0x0932, giving the seed 0x09320D05.
  const auto low = static_cast<std::uint32_t>(time.Hour * 256 + time.Minute) & 0xFFFFu;
  const auto high = static_cast<std::uint32_t>(time.Second * 256 + time.Hundredths) & 0xFFFFu;
  return (high << 16) | low;
}

int Random(RandomState& state, int n) {
  state.RandomSeed = state.RandomSeed * 134775813u + 1u;
  // The high half of the product scales the seed to 0..n-1 for positive n: 0x80000000 with n 35
  // gives 17.
  return static_cast<int>((static_cast<std::uint64_t>(state.RandomSeed) * static_cast<std::uint64_t>(n)) >> 32);
}

void GenerateRandomSet(RandomState& state, const TimeOfDay& time) {
  state.RandomSeed = SeedFromClock(time);
  DrawRandomSet(state);
}

void DrawRandomSet(RandomState& state) {
  for (std::size_t i = 0; i < state.RandomSet.size(); ++i) {
    bool repeated = true;
    // A repeat is redrawn, advancing the seed again; this ends only while the set holds at most 35
    // numbers.
    while (repeated) {
      state.RandomSet[i] = static_cast<std::uint8_t>(Random(state, 35) + 1);
      repeated = false;
      for (std::size_t j = 0; j < i; ++j)
        if (state.RandomSet[j] == state.RandomSet[i]) repeated = true;
    }
  }
}

TimeOfDay CurrentTimeOfDay() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
  const auto hundredths = std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count() / 10;
  return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(hundredths)};
}

}  // namespace kelvask
