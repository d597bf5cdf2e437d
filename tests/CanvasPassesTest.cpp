// The drawing passes: the repaint clip, immediate operations inside a pass, and repaint
// requests merging into one paint.

#include "shell/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/ShellFixture.h"

namespace kelvask {
namespace {

TEST(CanvasPasses, ARepaintDrawsOnlyInsideItsRectangleAndErasesNothing) {
  Canvas c;
  c.Draw().BeginPass(PassKind::Paint, true);
  c.Draw().FillBox({1, 1, 637, 439}, 3, Colour::Red);
  c.Draw().DrawLine({100, 100}, {200, 100}, PenStyle::Solid, 1, Colour::Black);
  // A copy taken before the second pass, to compare the pixels outside the clip with.
  const Canvas before = c;
  c.Draw().BeginPass(PassKind::Repaint, false);
  EXPECT_EQ(c.Draw().Clip(), Canvas::kRepaintRect);
  // With a pen of 3 this box covers columns 0 to 637, the right border being 635 to 637. The clip
  // ends before column 637, so that border turns blue in two columns and stays red in the last.
  c.Draw().FillBox({1, 1, 637, 439}, 3, Colour::Blue);  // the border once more, in another colour
  for (int y = 0; y < Canvas::Height; ++y)
    for (int x = 0; x < Canvas::Width; ++x)
      if (!Canvas::kRepaintRect.Contains(x, y)) {
        ASSERT_EQ(c.Pixel(x, y), before.Pixel(x, y)) << x << "," << y;
      }
  EXPECT_TRUE(c.Is(635, 100, Colour::Blue));  // the right border lies partly inside
  EXPECT_TRUE(c.Is(636, 100, Colour::Blue));
  EXPECT_TRUE(c.Is(637, 100, Colour::Red));
  EXPECT_TRUE(c.Is(200, 393, Colour::LightGray));
  EXPECT_TRUE(c.Is(150, 100, Colour::LightGray));  // the box's inside, not an erase
  c.Draw().BeginPass(PassKind::Repaint, false);
  c.Draw().DrawLine({300, 300}, {301, 300}, PenStyle::Solid, 1, Colour::Red);
  EXPECT_TRUE(c.Is(635, 100, Colour::Blue));  // no erase: what the pass does not draw stays
}

// Three text colours are told apart: Red set in the repaint pass, Black inside the immediate
// operation, and Red again once it returns. The clip is widened and restored in the same way.
TEST(CanvasPasses, AnImmediateOperationDrawsOnTheWholeSurfaceWithItsOwnTextColour) {
  Canvas c;
  c.Draw().BeginPass(PassKind::Repaint, false);
  c.Draw().SetTextColour(Colour::Red);
  c.Draw().RunImmediate([](Painter& inner) {
    EXPECT_EQ(inner.Clip(), Canvas::kFullRect);
    inner.DrawLine({0, 0}, {5, 0}, PenStyle::Solid, 1, Colour::Navy);
    inner.PutText({10, 420}, "8");
  });
  EXPECT_TRUE(c.Is(0, 0, Colour::Navy));
  bool black = false;
  // One pixel of the colour is enough, so the check does not depend on the glyph's exact shape.
  for (int y = 420; y < 436; ++y)
    for (int x = 10; x < 17; ++x) black = black || c.Is(x, y, Colour::Black);
  EXPECT_TRUE(black) << "an immediate pass starts with the text colour Black";
  EXPECT_EQ(c.Draw().Clip(), Canvas::kRepaintRect);
  c.Draw().PutText({10, 200}, "8");
  bool red = false;
  for (int y = 200; y < 216; ++y)
    for (int x = 10; x < 17; ++x) red = red || c.Is(x, y, Colour::Red);
  EXPECT_TRUE(red) << "the pass's text colour comes back";
  // Red is still the current colour here; beginning a pass must set it back to Black.
  c.Draw().BeginPass(PassKind::Paint, false);
  c.Draw().PutText({10, 300}, "8");
  bool blackAgain = false;
  for (int y = 300; y < 316; ++y)
    for (int x = 10; x < 17; ++x) blackAgain = blackAgain || c.Is(x, y, Colour::Black);
  EXPECT_TRUE(blackAgain) << "the text colour does not carry over into the next pass";
}

TEST(CanvasPasses, SeveralRepaintRequestsMergeIntoOnePaint) {
  ShellFixture f;
  TWindow& w = f.OpenFromMain(CommandId::OpenFrequency);
  std::vector<std::string> trace;
  w.Surface().SetTrace(&trace);
  // Taken after the window has opened, so that presents made while opening it are not counted.
  const int presents = f.host.PresentCount();
  // Each click asks for a repaint; the requests must wait for the event loop, as the empty trace
  // below shows.
  for (CommandId button : {CommandId::Window104, CommandId::Window52, CommandId::Window26})
    f.host.ClickButton(w, button, false);
  EXPECT_TRUE(trace.empty()) << "nothing paints before the event loop is idle";
  f.host.RunUntilIdle();
  // The second run would paint again if a request were still queued, and the counts below would
  // then be too high.
  f.host.RunUntilIdle();
  // The surface holds a pointer to the local trace, which is destroyed before the fixture, so it
  // is detached first.
  w.Surface().SetTrace(nullptr);
  EXPECT_EQ(f.host.PresentCount(), presents + 1);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "Pass repaint"), 1);
  // The pass heading must also come first: no drawing may be recorded ahead of it.
  EXPECT_EQ(trace.front(), "Pass repaint");
}

}  // namespace
}  // namespace kelvask
