/*
 * Checks the digit font at two levels: the table of three-cell row patterns, and the ten digits of
 * seven rows built from such cells, written out as text so that a wrong cell can be seen in the
 * failure message.
 */
#include <gtest/gtest.h>

#include <string>

#include "analyses/DigitFont.h"

namespace kelvask {
namespace {

std::string Shape(int digit) {
  std::string shape;
  for (int r = 0; r < kDigitRows; ++r) {
    if (r > 0) shape += ' ';
    for (int c = 0; c < kDigitCells; ++c) shape += DigitCellLit(digit, r, c) ? '#' : '.';
  }
  return shape;
}

TEST(DigitFont, RowPatternsAreTheBitsOfPatternPlusOne) {
  for (std::size_t p = 0; p < 7; ++p)
    for (std::size_t c = 0; c < 3; ++c)
      EXPECT_EQ(DigitRowPatterns[p][c], ((p + 1) >> (2 - c)) & 1) << "pattern " << p << " cell " << c;
}

TEST(DigitFont, DigitShapes) {
  const char* shapes[] = {
      "### #.# #.# #.# #.# #.# ###",  // 0
      ".#. .#. .#. .#. .#. .#. .#.",  // 1
      "### #.# ..# .#. #.. #.. ###",  // 2
      "### #.# ..# .## ..# #.# ###",  // 3
      "#.. #.# #.# ### ..# ..# ..#",  // 4
      "### #.. #.. ### ..# #.# ###",  // 5
      "### #.# #.. #.. ### #.# ###",  // 6
      "### ..# ..# .#. .#. #.. #..",  // 7
      "### #.# ### .#. ### #.# ###",  // 8
      "### #.# ### ..# ..# #.# ###",  // 9
  };
  for (int d = 0; d <= 9; ++d) EXPECT_EQ(Shape(d), shapes[d]) << "digit " << d;
}

}  // namespace
}  // namespace kelvask
