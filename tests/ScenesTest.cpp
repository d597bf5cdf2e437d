#include "app/catalog/Scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "app/catalog/WindowCatalog.h"

namespace kelvask {
namespace {

struct SceneCase {
  const char* View;
  SceneOptions Options;
  const char* Error;  // "" when the scene renders
};

// Each view takes only the options it uses; a stray or out-of-range option is named.
TEST(Scenes, OptionsAreCheckedAgainstTheView) {
  const auto history = DrawHistory::Builtin();
  const SceneCase cases[] = {
      {"frequency", {.Window = 52}, ""},
      {"frequency", {.Draw = 3}, "--draw does not apply to the view 'frequency'; it takes --window"},
      {"overdue", {.Number = 3}, "--number does not apply to the view 'overdue', which takes no options"},
      {"skipping", {.Window = 0, .Number = 23}, ""},
      {"conjunction", {.Window = 0}, "--window must be 208, 104, 52, 26 or 13, not 0"},
      {"regression", {.Number = 36}, "--number must be 1..35, not 36"},
      {"chartdate", {.Draw = 455}, "--draw must be a draw index 0..454, not 455"},
      {"entry", {.Row = 209, .Clicks = {{85, 151}}}, ""},
      {"trend", {.Row = 3}, "--row does not apply to the view 'trend'; it takes --from --number"},
      {"testcard", {.Number = 5}, "--number does not apply to the view 'testcard', which takes no options"},
      {"help:About", {.Window = 52}, "--window does not apply to the view 'help:About', which takes no options"},
      {"testcard", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.View);
    const auto result = RenderScene(c.View, c.Options, history);
    EXPECT_EQ(result.Ok, std::string(c.Error).empty());
    EXPECT_EQ(result.Error, c.Error);
  }
}

// The user guide shows every window of the window table: docs/pictures.txt has a picture of
// each row's scene, and every picture it lists is a scene `render` knows.
TEST(Scenes, TheGuideHasAPictureOfEveryWindow) {
  std::ifstream list(KELVASK_SOURCE_DIR "/docs/pictures.txt");
  ASSERT_TRUE(list) << "docs/pictures.txt cannot be read";
  std::map<std::string, std::string> pictureOf;  // scene -> picture file
  std::string line;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string file, scene;
    words >> file >> scene;
    pictureOf.emplace(scene, file);
  }
  const auto names = SceneNames();
  for (const auto& [scene, file] : pictureOf)
    EXPECT_NE(std::find(names.begin(), names.end(), scene), names.end()) << file << " shows an unknown scene " << scene;
  for (const WindowRow& row : WindowCatalog().Rows())
    EXPECT_TRUE(pictureOf.contains(std::string(row.Scene))) << "docs/pictures.txt has no picture of " << row.Scene;
}

}  // namespace
}  // namespace kelvask
