// The test card against its golden image, pixel for pixel. To accept a deliberate change of
// the pixel rules, run the test with KELVASK_UPDATE_GOLDEN=1 and look at the new picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "app/catalog/PngWriter.h"
#include "app/catalog/Scenes.h"

namespace kelvask {
namespace {

// Renders the "testcard" scene from the built-in history and checks the result in two ways. One
// test compares the picture with a PNG kept in the source tree, or overwrites that PNG when the
// environment asks for it. The other looks only at the trace of drawing calls. Each renders its
// own scene and stops at once if rendering fails.
const std::string kGolden = std::string(KELVASK_SOURCE_DIR) + "/tests/golden/testcard.png";

TEST(CanvasTestCard, MatchesTheGoldenImage) {
  const SceneResult scene = RenderScene("testcard", {}, DrawHistory::Builtin());
  ASSERT_TRUE(scene.Ok) << scene.Error;
  std::string error;
  // Only the exact value "1" rewrites the golden; "0" or "yes" still compares. The run then ends
  // as skipped, not passed, because nothing was compared.
  if (const char* update = std::getenv("KELVASK_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    ASSERT_TRUE(WritePng(scene.Picture, kGolden, error)) << error;
    GTEST_SKIP() << "wrote " << kGolden;
  }
  std::vector<Rgb> golden;
  int width = 0, height = 0;
  ASSERT_TRUE(ReadPng(kGolden, golden, width, height, error)) << error;
  // The loop below indexes the drawn picture by the golden's length, so a golden of another size
  // must end the test here.
  ASSERT_EQ(width, Canvas::Width);
  ASSERT_EQ(height, Canvas::Height);
  const auto& actual = scene.Picture.Pixels();
  int differing = 0;
  std::ostringstream first;
  for (std::size_t i = 0; i < golden.size(); ++i) {
    if (actual[i] == golden[i]) continue;
    // Every differing pixel is counted but only the first is described. Pixels run row by row:
    // index Width + 3 is (3, 1).
    if (differing++ == 0) {
      const Rgb a = actual[i], g = golden[i];
      first << "(" << i % Canvas::Width << ", " << i / Canvas::Width << ") is " << int(a.R) << "," << int(a.G) << ","
            << int(a.B) << ", golden " << int(g.R) << "," << int(g.G) << "," << int(g.B);
    }
  }
  if (differing > 0) {
    const std::string actualPath = "testcard-actual.png";
    (void)WritePng(scene.Picture, actualPath, error);
    FAIL() << differing << " pixels differ from " << kGolden << "; the first at " << first.str()
           << ". The picture drawn is in " << actualPath << " (in the test's working directory).";
  }
}

TEST(CanvasTestCard, TracesEveryPrimitive) {
  const SceneResult scene = RenderScene("testcard", {}, DrawHistory::Builtin());
  ASSERT_TRUE(scene.Ok) << scene.Error;
  ASSERT_FALSE(scene.Trace.empty());
  EXPECT_EQ(scene.Trace.front(), "Pass paint");
  for (const char* verb : {"DrawLine", "FillBox", "DrawFrame", "TextColour", "PutText", "DrawBitmap", "RoundRect"}) {
    bool found = false;
    // A match must start the line, and the added space keeps a longer verb with the same beginning
    // from counting.
    for (const auto& line : scene.Trace) found = found || line.rfind(std::string(verb) + " ", 0) == 0;
    EXPECT_TRUE(found) << verb;
  }
}

}  // namespace
}  // namespace kelvask
