#pragma once
// The dot-matrix digit font of the random numbers window: each digit 0..9 is seven rows of
// three cells, every row one of seven row patterns. Constant data, one byte per entry.

#include <array>
#include <cstdint>

namespace kelvask {

inline constexpr int kDigitRows = 7;
inline constexpr int kDigitCells = 3;

// Row pattern p lights the cells given by the three bits of p + 1, the highest bit the left cell.
inline constexpr std::array<std::array<std::uint8_t, kDigitCells>, 7> DigitRowPatterns = {{
    {0, 0, 1},  // ..#
    {0, 1, 0},  // .#.
    {0, 1, 1},  // .##
    {1, 0, 0},  // #..
    {1, 0, 1},  // #.#
    {1, 1, 0},  // ##.
    {1, 1, 1},  // ###
}};

// The row patterns of each digit, top row first.
inline constexpr std::array<std::array<std::uint8_t, kDigitRows>, 10> DigitGlyphs = {{
    {6, 4, 4, 4, 4, 4, 6},  // 0
    {1, 1, 1, 1, 1, 1, 1},  // 1
    {6, 4, 0, 1, 3, 3, 6},  // 2
    {6, 4, 0, 2, 0, 4, 6},  // 3
    {3, 4, 4, 6, 0, 0, 0},  // 4
    {6, 3, 3, 6, 0, 4, 6},  // 5
    {6, 4, 3, 3, 6, 4, 6},  // 6
    {6, 0, 0, 1, 1, 3, 3},  // 7
    {6, 4, 6, 1, 6, 4, 6},  // 8
    {6, 4, 6, 0, 0, 4, 6},  // 9
}};

// Whether cell 0..2 (left to right) of row 0..6 of the digit is lit.
[[nodiscard]] constexpr bool DigitCellLit(int digit, int row, int cell) {
  const auto pattern = DigitGlyphs[static_cast<std::size_t>(digit)][static_cast<std::size_t>(row)];
  return DigitRowPatterns[pattern][static_cast<std::size_t>(cell)] != 0;
}

}  // namespace kelvask
