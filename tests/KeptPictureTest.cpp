// A window whose canvas still holds its whole picture, drawn from what it shows now, draws
// nothing when a paint is asked for; everything a picture is drawn from makes it draw again.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/ShellFixture.h"
#include "tools/soak/SoakEngine.h"

namespace kelvask {
namespace {

TEST(KeptPicture, AWindowDrawsAgainOnlyWhenWhatItShowsHasChanged) {
  struct Case {
    const char* Name;
    std::function<void(ShellFixture&, TWindow&)> Change;
    bool StillCurrent;
  };
  const std::vector<Case> cases = {
      {"a paint asked for again", [](ShellFixture&, TWindow& w) { w.PaintPass(PassKind::Paint, true); }, true},
      {"a repaint asked for again",
       [](ShellFixture& f, TWindow& w) {
         w.RepaintClient();
         f.host.RunUntilIdle();
       },
       true},
      {"another tested number", [](ShellFixture& f, TWindow&) { f.app.State.TestedNumber = 7; }, false},
      {"chance shown", [](ShellFixture& f, TWindow&) { f.app.State.ShowChance = true; }, false},
      {"a new draw committed",
       [](ShellFixture& f, TWindow&) {
         ASSERT_TRUE(f.store.CommitDraw(209, DrawRecord{{1, 2, 3, 4, 5}}).Stored);
       },
       false},
      {"a click in the window", [](ShellFixture& f, TWindow& w) { f.host.LeftClick(w, 100, 100); }, false},
      {"an immediate pass over the current picture",
       [](ShellFixture&, TWindow& w) { w.RunInternal(CommandId::RedrawSkipTable); }, true},
      {"an immediate pass after another tested number",
       [](ShellFixture& f, TWindow& w) {
         f.app.State.TestedNumber = 7;
         w.RunInternal(CommandId::RedrawSkipTable);
       },
       false},
      {"a fair machine's history shown", [](ShellFixture& f, TWindow&) { f.app.ShowFairMachine(true); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ShellFixture f;
    TWindow& window = f.OpenFromMain(CommandId::OpenFrequency);
    ASSERT_TRUE(window.PictureCurrent());
    c.Change(f, window);
    EXPECT_EQ(window.PictureCurrent(), c.StillCurrent);
    window.PaintPass(PassKind::Paint, true);
    EXPECT_TRUE(window.PictureCurrent());
  }
}

// Each window's own immediate operation over its current picture draws nothing, and leaves
// the pixels that drawing it leaves; after a change it draws, and the picture is whole again
// only at the next paint.
TEST(KeptPicture, AnImmediateOperationOverTheCurrentPictureDrawsNothing) {
  const std::pair<CommandId, CommandId> windows[] = {
      {CommandId::OpenSkipping, CommandId::RedrawSkipTable},
      {CommandId::OpenPatterns, CommandId::RedrawPatternField},
      {CommandId::OpenChartDate, CommandId::RedrawCalendar},
  };
  for (const auto& [open, operation] : windows) {
    SCOPED_TRACE(IdValue(open));
    ShellFixture f;
    TWindow& window = f.OpenFromMain(open);
    ASSERT_TRUE(window.PictureCurrent());
    const auto drawings = window.Surface().Drawings();
    window.RunInternal(operation);
    EXPECT_EQ(window.Surface().Drawings(), drawings);
    EXPECT_TRUE(window.PictureCurrent());
    const auto kept = window.Surface().Pixels();
    window.ForgetPicture();
    window.RunInternal(operation);
    EXPECT_GT(window.Surface().Drawings(), drawings);
    EXPECT_EQ(window.Surface().Pixels(), kept);
    EXPECT_FALSE(window.PictureCurrent());
    window.PaintPass(PassKind::Paint, true);
    EXPECT_TRUE(window.PictureCurrent());
  }
}

TEST(KeptPicture, TheMainWindowKeepsItsPictureWhileOtherWindowsComeAndGo) {
  ShellFixture f;
  TWindow& frequency = f.OpenFromMain(CommandId::OpenFrequency);
  f.host.ClickButton(frequency, CommandId::NumberUp);
  f.host.ClickButton(frequency, CommandId::Exit);
  EXPECT_TRUE(f.Main().PictureCurrent());
  // A pass that draws nothing still leaves the canvas as a fresh paint would.
  ShellFixture fresh;
  EXPECT_EQ(f.Main().Surface().Pixels(), fresh.Main().Surface().Pixels());
}

TEST(KeptPicture, ATracedCanvasAlwaysDraws) {
  ShellFixture f;
  std::vector<std::string> calls;
  f.Main().Surface().SetTrace(&calls);
  f.Main().PaintPass(PassKind::Paint, true);
  EXPECT_FALSE(calls.empty());
}

// The seeded soaks draw every paint left out and compare the pixels kept with those drawn.
TEST(KeptPicture, NoSeededSoakFindsAKeptPictureThatDiffersFromItsPaint) {
  for (std::uint64_t seed : {4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    SoakOptions options{.Seed = seed, .Steps = 4000, .DatabasePath = {}};
    options.CheckKeptPictures = true;
    const auto report = RunSoak(options);
    EXPECT_TRUE(report.Ok) << report.Failure;
  }
}

}  // namespace
}  // namespace kelvask
