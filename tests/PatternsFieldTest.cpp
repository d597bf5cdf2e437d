/*
 * Holds the two halves of the pattern field's geometry together: the band that a click's y falls
 * in and the place where a number's mark is drawn must name the same number from 1 to 35.
 */
#include <gtest/gtest.h>

#include "analyses/PatternField.h"

namespace kelvask {
namespace {

TEST(PatternField, ClickBandsPickTheRowBelowThem) {
  struct Case {
    int Y, Number;
  };
  const Case cases[] = {
      {33, 0}, {34, 1}, {42, 1}, {43, 2}, {51, 2}, {52, 3}, {339, 34}, {340, 35}, {348, 35}, {349, 0}, {-1, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(PatternNumberAt(c.Y), c.Number) << "y " << c.Y;
}

TEST(PatternField, MarksLieInTheirNumbersBand) {
  // A mark starts at 9n + 28 and its band at 9n + 25: for n = 1 the band is 34..42 and the mark
  // 37..42.
  for (int n = 1; n <= 35; ++n) {
    EXPECT_EQ(PatternNumberAt(PatternMarkTop(n)), n);
    EXPECT_EQ(PatternNumberAt(PatternMarkTop(n) + 5), n);
    EXPECT_EQ(PatternNumberAt(PatternMarkTop(n) - 3), n) << "the three pixels above a mark";
  }
  EXPECT_EQ(PatternColumnX(1), 8);
  EXPECT_EQ(PatternColumnX(208), 629);
  EXPECT_EQ(PatternMarkTop(1), 37);
  EXPECT_EQ(PatternMarkTop(35), 343);
}

}  // namespace
}  // namespace kelvask
