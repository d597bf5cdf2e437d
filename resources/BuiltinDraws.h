#pragma once
// The draw history that ships with the program: 455 draws from Saturday April 11, 1992
// to Monday February 17, 1997, each five ascending numbers 1..35.

#include <array>
#include <cstdint>

namespace kelvask {

struct BuiltinDraw {
  std::array<std::uint8_t, 5> Numbers;
};

inline constexpr int kBuiltinDrawCount = 455;
extern const std::array<BuiltinDraw, kBuiltinDrawCount> kBuiltinDraws;

}  // namespace kelvask
