#include <gtest/gtest.h>

#include "tests/ShellFixture.h"

namespace kelvask {
namespace {

struct Opened {
  int Button;
  int ViewState;
  const char* Title;
};

constexpr Opened kMainButtons[] = {
    {1000, 1, "Frequency Analyzer"},
    {1001, 2, "Regression Analyzer"},
    {1002, 3, "Conjunction Analyzer"},
    {1003, 4, "'OVERDUE' Chart"},
    {1004, 5, "Frequency Chart - Select Date"},
    {1005, 6, "Patterns"},
    {1006, 7, "Enter New or Change Old Data - Select Date"},
    {1007, 8, "Archives - Trend Graph Select Date"},
    {1008, 9, "Skipping Habit Table"},
    {1009, 10, "Random Numbers Generator"},
};

TEST(CommandTable, EveryMainButtonOpensItsWindowAndExitReturns) {
  ShellFixture f;
  for (const auto& row : kMainButtons) {
    SCOPED_TRACE(row.Title);
    TMainWindow& window = f.OpenFromMain(row.Button);
    EXPECT_EQ(window.Title(), row.Title);
    EXPECT_EQ(f.app.State.ViewState, row.ViewState);
    EXPECT_FALSE(f.Main().MenuItemEnabled(12));
    f.host.ClickButton(window, 1013);
    EXPECT_EQ(f.app.State.ViewState, 0);
    EXPECT_EQ(f.app.Windows().size(), 1u);
    EXPECT_TRUE(f.Main().MenuItemEnabled(12));
    EXPECT_TRUE(f.Main().MenuItemEnabled(118));
  }
}

}  // namespace
}  // namespace kelvask
