#pragma once
// The geometry of the patterns field: one column per `Recent` row 1..208 (oldest at the
// left), one mark row per number 1..35 (1 at the top), and the click bands that pick a number.

namespace kelvask {

inline constexpr int kNoPatternClick = -1;  // `PatternClickY` when no click is pending
inline constexpr int kPatternClickTop = 34;
inline constexpr int kPatternClickBottom = 348;  // inclusive

// The x of the marks of `Recent` row 1..208.
[[nodiscard]] constexpr int PatternColumnX(int row) { return 3 * row + 5; }
// The first y of a number's mark; the mark is six pixels high.
[[nodiscard]] constexpr int PatternMarkTop(int number) { return 9 * number + 28; }
// The number whose band holds client y (the three pixels above a mark belong to its row),
// or 0 when y lies outside the field.
[[nodiscard]] constexpr int PatternNumberAt(int y) {
  if (y < kPatternClickTop || y > kPatternClickBottom) return 0;
  return (y - kPatternClickTop) / 9 + 1;
}

}  // namespace kelvask
