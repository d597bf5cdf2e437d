// screen_equals_canvas_compare: the checking half of screen_equals_canvas.sh.
//   --scenes                      prints the scene of every window of the window table
//   --title SCENE                 prints the caption of the window that shows the scene
//   --button SCENE CAPTION        prints "X Y", the centre of that push button of the scene's
//                                 window in client pixels (where the end-to-end scripts click)
//   SCENE SCREENSHOT.png RENDER.png
// compares the client area of a window's screenshot (below its menu bar) with the picture
// `kelvask-tool render SCENE` drew, pixel for pixel, leaving out the push buttons (real
// buttons of the desktop, drawn by neither the canvas nor the picture). For a help box the
// screenshot is the box's client and the picture holds it at the box's place. Prints the
// first differing pixel and exits 1 on a difference.

#include <cstdio>
#include <string>
#include <vector>

#include "app/catalog/Scenes.h"
#include "app/catalog/WindowCatalog.h"
#include "resources/HelpDialogs.h"
#include "resources/PngImage.h"
#include "shell/AnalyzerApp.h"
#include "shell/HeadlessHost.h"
#include "shell/HelpBox.h"

using namespace kelvask;

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--scenes") {
    for (const WindowRow& row : WindowCatalog().Rows())
      std::printf("%.*s\n", static_cast<int>(row.Scene.size()), row.Scene.data());
    return 0;
  }
  const bool titleOnly = argc == 3 && std::string(argv[1]) == "--title";
  const bool buttonOnly = argc == 4 && std::string(argv[1]) == "--button";
  if (!titleOnly && !buttonOnly && argc != 4) {
    std::fprintf(stderr,
                 "usage: screen_equals_canvas_compare --scenes | --title SCENE | --button SCENE CAPTION | SCENE "
                 "SCREENSHOT.png RENDER.png\n");
    return 2;
  }
  const std::string scene = titleOnly || buttonOnly ? argv[2] : argv[1];
  const DialogResource* box = scene.starts_with("help:") ? FindDialogByName(scene.substr(5)) : nullptr;
  SceneSession program(DrawHistory::Builtin());  // to learn its window's caption and buttons
  if (auto error = ReachScene(scene, program.app); !error.empty()) {
    std::fprintf(stderr, "%s: %s\n", scene.c_str(), error.c_str());
    return 2;
  }
  if (titleOnly) {
    std::printf("%s\n", box ? box->Caption.c_str() : program.app.ActiveWindow().Title().c_str());
    return 0;
  }
  if (buttonOnly) {
    for (const auto& b : program.app.ActiveWindow().Buttons())
      if (b.Caption == argv[3]) {
        std::printf("%d %d\n", b.X + b.Width / 2, b.Y + b.Height / 2);
        return 0;
      }
    std::fprintf(stderr, "%s: the window has no button \"%s\"\n", scene.c_str(), argv[3]);
    return 2;
  }

  PngImage shot, render;
  std::string error;
  if (!ReadPngFile(argv[2], shot, error) || !ReadPngFile(argv[3], render, error)) {
    std::fprintf(stderr, "%s: %s\n", scene.c_str(), error.c_str());
    return 2;
  }
  // Where the client lies in each image, its size, and the rectangles left out.
  int width = Canvas::Width, height = Canvas::Height, shotX = 0, shotY = shot.Height - Canvas::Height, renderX = 0,
      renderY = 0;
  std::vector<Rect> skipped;
  if (box) {
    const HelpBoxLayout layout = LayoutHelpBox(*box);
    width = layout.Width;
    height = layout.Height;
    shotY = 0;
    renderX = layout.X + kBoxBorder;
    renderY = layout.Y + kBoxBorder + kBoxCaptionHeight;
    // The picture's "OK" face: its 2-pixel border reaches one pixel past the rectangle.
    skipped.push_back(Rect{layout.Ok.Left, layout.Ok.Top, layout.Ok.Right + 1, layout.Ok.Bottom + 1});
  } else {
    for (const auto& b : program.app.ActiveWindow().Buttons()) skipped.push_back(Rect{b.X, b.Y, b.X + b.Width, b.Y + b.Height});
  }
  if (shot.Width != width || shotY < 0) {
    std::fprintf(stderr, "%s: the screenshot is %d x %d; its client should be %d x %d\n", scene.c_str(), shot.Width,
                 shot.Height, width, height);
    return 1;
  }
  long compared = 0, differing = 0;
  std::string first;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bool skip = false;
      for (const auto& r : skipped) skip = skip || r.Contains(x, y);
      if (skip) continue;
      ++compared;
      const unsigned onScreen = shot.At(shotX + x, shotY + y), drawn = render.At(renderX + x, renderY + y);
      if (onScreen == drawn) continue;
      if (differing++ == 0) {
        char text[160];
        std::snprintf(text, sizeof text, "client pixel (%d, %d) is #%06x on screen but #%06x in the picture", x, y,
                      onScreen, drawn);
        first = text;
      }
    }
  }
  if (differing > 0) {
    std::printf("%s: DIFFERENT: %s (%ld of %ld pixels differ)\n", scene.c_str(), first.c_str(), differing, compared);
    return 1;
  }
  std::printf("%s: equal, %ld pixels (%zu buttons left out)\n", scene.c_str(), compared, skipped.size());
  return 0;
}
