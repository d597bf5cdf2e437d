#include "history/DrawHistory.h"

#include <gtest/gtest.h>

namespace kelvask {
namespace {

DrawRecord Draw(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, std::uint8_t e) {
  return DrawRecord{{a, b, c, d, e}};
}

TEST(DrawHistory, BuiltinRowsMatchTheRing) {
  const auto history = DrawHistory::Builtin();
  EXPECT_EQ(history.TotalDraws(), 455);
  EXPECT_EQ(history.RingPos(), 39);
  EXPECT_EQ(history.RingWraps(), 2);
  EXPECT_EQ(history.Recent(1), Draw(3, 6, 7, 21, 22));
  EXPECT_EQ(history.Recent(169), Draw(2, 9, 13, 18, 24));
  EXPECT_EQ(history.Recent(208), Draw(8, 15, 16, 23, 25));
  EXPECT_TRUE(history.Recent(209).IsEmpty());
  EXPECT_EQ(history.Ring(1), Draw(6, 9, 13, 14, 32));
  EXPECT_EQ(history.InvariantProblem(), "");
}

}  // namespace
}  // namespace kelvask
