// Metrics and glyphs of the system font.

#include "shell/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "resources/SystemFontTable.h"

namespace kelvask {
namespace {

TEST(Font, DigitsShareOneWidthSoNumbersStayAligned) {
  for (char d = '0'; d <= '9'; ++d) EXPECT_EQ(CharWidth(d), 7) << d;
  EXPECT_EQ(TextWidth("208"), TextWidth("135"));
  EXPECT_EQ(TextWidth(" 7"), CharWidth(' ') + 7);
}

TEST(Font, AProportionalBoldFaceNearSevenPixelsOnAverage) {
  EXPECT_GE(AverageCharWidth(), 6);
  EXPECT_LE(AverageCharWidth(), 8);
  EXPECT_LT(CharWidth('i'), CharWidth('m'));
  EXPECT_LT(CharWidth('l'), CharWidth('W'));
  EXPECT_EQ(TextWidth(""), 0);
  EXPECT_EQ(TextWidth("Freq="), CharWidth('F') + CharWidth('r') + CharWidth('e') + CharWidth('q') + CharWidth('='));
}

TEST(Font, EveryGlyphLiesInsideItsCellAndTheLineIsCentred) {
  for (int c = kFirstGlyph; c <= kLastGlyph; ++c) {
    const FontGlyph& glyph = Glyph(static_cast<char>(c));
    ASSERT_GE(glyph.Advance, 3) << c;
    ASSERT_LE(glyph.Advance, 16) << c;
    int ink = 0;
    for (int row = 0; row < kFontCellHeight; ++row) {
      EXPECT_EQ(glyph.Rows[row] >> glyph.Advance, 0) << "character " << c << " row " << row;
      ink += glyph.Rows[row] ? 1 : 0;
    }
    EXPECT_EQ(ink == 0, c == ' ') << "character " << c;
    EXPECT_EQ(glyph.Rows[0], 0) << "the 15-pixel line leaves the first row blank: " << c;
  }
  // Capitals and digits stand on rows 3..12, as in the old system font; descenders reach row 15.
  for (char c : {'E', '0', '7'}) {
    EXPECT_EQ(Glyph(c).Rows[2], 0) << c;
    EXPECT_NE(Glyph(c).Rows[3], 0) << c;
    EXPECT_NE(Glyph(c).Rows[12], 0) << c;
    EXPECT_EQ(Glyph(c).Rows[13], 0) << c;
  }
  EXPECT_NE(Glyph('g').Rows[15], 0);  // a descender
}

// "--.---" must read as dashes, not as one bar: the hyphen leaves its cell's right-hand column
// blank, and its stroke stays wider than high so that a minus does not read as a dot.
TEST(Font, HyphensInARowStaySeparateDashes) {
  const FontGlyph& hyphen = Glyph('-');
  const unsigned rightEdge = 1u << (hyphen.Advance - 1);
  int inkRows = 0, inkWidth = 0;
  for (const auto row : hyphen.Rows) {
    EXPECT_EQ(row & rightEdge, 0u);
    if (row == 0) continue;
    ++inkRows;
    inkWidth = std::max(inkWidth, std::popcount(static_cast<unsigned>(row)));
  }
  EXPECT_GT(inkRows, 0);
  EXPECT_GT(inkWidth, inkRows);
}

TEST(Font, CharactersOutsidePrintableAsciiAreDrawnAsQuestionMarks) {
  EXPECT_EQ(DrawnChar('A'), 'A');
  EXPECT_EQ(DrawnChar('~'), '~');
  EXPECT_EQ(DrawnChar('\n'), '?');
  EXPECT_EQ(DrawnChar(static_cast<char>(0xE9)), '?');
  EXPECT_EQ(CharWidth('\t'), CharWidth('?'));
}

TEST(Font, TheWidthOfEveryByteIsThatOfTheCharacterDrawnForIt) {
  const auto& widths = CharWidths();
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    EXPECT_EQ(widths[static_cast<std::size_t>(byte)], Glyph(DrawnChar(c)).Advance) << "byte " << byte;
  }
  // Bytes above 127, negative as char, measure as '?' too.
  EXPECT_EQ(TextWidth("\xE9\xFF"), 2 * CharWidth('?'));
  EXPECT_EQ(TextWidth("W8 ."), CharWidth('W') + CharWidth('8') + CharWidth(' ') + CharWidth('.'));
}

}  // namespace
}  // namespace kelvask
