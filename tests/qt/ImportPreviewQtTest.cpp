// The desktop import on the real Qt host (offscreen platform): the main window's File menu,
// the chooser's answer, the preview as a window of its own over the main window showing its
// canvas, and "Import" storing the draws so that the main window is shown afresh.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "app/catalog/WindowCatalog.h"
#include "platform/ClientView.h"
#include "platform/QtHost.h"
#include "platform/WindowFrame.h"
#include "shell/AnalyzerApp.h"
#include "tests/qt/Settle.h"

namespace kelvask {
namespace {

// Every pixel of the frame's client equals the window's canvas (the push buttons stand over it).
bool ShowsItsCanvas(WindowFrame& frame, const TWindow& window) {
  const QImage shown = frame.Client().grab().toImage();
  const int ratio = static_cast<int>(shown.devicePixelRatio());
  for (int y = 0; y < 440; y += 3)
    for (int x = 0; x < 640; x += 3) {
      bool underButton = false;
      for (const ButtonLayout& b : window.Buttons())
        underButton = underButton || (x >= b.X && x < b.X + b.Width && y >= b.Y && y < b.Y + b.Height);
      if (underButton) continue;
      const Rgb want = window.Surface().Pixel(x, y);
      if (shown.pixelColor(x * ratio, y * ratio) != QColor(want.R, want.G, want.B)) {
        ADD_FAILURE() << "differs at " << x << "," << y;
        return false;
      }
    }
  return true;
}

TEST(QtImport, TheFileMenuImportsThroughThePreview) {
  QTemporaryDir folder;
  const std::string path = (folder.path() + "/results.csv").toStdString();
  std::ofstream(path) << "Date,Numbers\n1997-02-22,2 9 14 30 31\n1997-02-19,3 9 14 27 31\n";
  HistoryStore store(DrawHistory::Builtin());
  QtHost host;
  WindowCatalog catalog;
  TAnalyzerApp app(store, host, catalog, [] { return TimeOfDay{9, 0, 0, 0}; });
  host.Attach(app);
  bool ended = false;
  host.Ended = [&ended] { ended = true; };
  std::vector<FileChoice> asked;
  host.Chooser = [&](FileChoice choice) {
    asked.push_back(choice);
    return path;
  };
  app.Start();
  Settle();
  WindowFrame& main = *host.Frame(*app.MainWindow());
  EXPECT_TRUE(ShowsItsCanvas(main, *app.MainWindow()));

  // "File" stands first in the menu bar, with its two items.
  ASSERT_FALSE(main.MenuBarWidget()->actions().isEmpty());
  QAction* file = main.MenuBarWidget()->actions().first();
  EXPECT_EQ(file->text(), "File");
  ASSERT_NE(file->menu(), nullptr);
  ASSERT_EQ(file->menu()->actions().size(), 2);
  EXPECT_EQ(file->menu()->actions()[0]->text(), QString::fromUtf8("Import Results\u2026"));
  EXPECT_EQ(file->menu()->actions()[1]->text(), QString::fromUtf8("Export Results\u2026"));

  main.MenuAction(CommandId::ImportResults)->trigger();
  Settle();
  EXPECT_EQ(asked, std::vector<FileChoice>{FileChoice::OpenResults});
  ASSERT_EQ(app.State.ViewState, View::ImportPreview);
  WindowFrame& preview = *host.Frame(app.ActiveWindow());
  EXPECT_EQ(preview.windowTitle(), "Import Results");
  EXPECT_EQ(preview.parentWidget(), &main);
  EXPECT_TRUE(ShowsItsCanvas(preview, app.ActiveWindow()));
  EXPECT_FALSE(main.MenuAction(CommandId::ImportResults)->isEnabled());
  QPushButton* import = preview.Button(CommandId::ConfirmImport);
  ASSERT_NE(import, nullptr);
  EXPECT_EQ(import->text(), "Import");
  ASSERT_NE(preview.Button(CommandId::Exit), nullptr);
  EXPECT_EQ(preview.Button(CommandId::Exit)->text(), "Cancel");
  EXPECT_EQ(app.History().TotalDraws(), 455);

  QTest::mouseClick(import, Qt::LeftButton);
  Settle();
  EXPECT_EQ(app.State.ViewState, View::Main);
  EXPECT_EQ(app.Windows().size(), 1u);
  EXPECT_EQ(app.History().TotalDraws(), 457);
  EXPECT_EQ(app.History().Archive(456), (DrawRecord{{2, 9, 14, 30, 31}}));
  EXPECT_TRUE(main.MenuAction(CommandId::ImportResults)->isEnabled());
  EXPECT_TRUE(ShowsItsCanvas(main, *app.MainWindow()));
  EXPECT_FALSE(ended);
  app.Close(*app.MainWindow());
  Settle();
}

}  // namespace
}  // namespace kelvask
