// The Chance menu's "Show a Fair Machine's History" on the real Qt host (offscreen platform):
// the check mark follows the program's state both ways, the title says which history is shown,
// and the window opened from the menu carries the same words in its title.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "app/catalog/WindowCatalog.h"
#include "platform/QtHost.h"
#include "platform/WindowFrame.h"
#include "shell/AnalyzerApp.h"
#include "tests/qt/Settle.h"

namespace kelvask {
namespace {

QMenu* PopupNamed(WindowFrame& frame, const QString& name) {
  for (QAction* action : frame.MenuBarWidget()->actions())
    if (action->text() == name) return action->menu();
  return nullptr;
}

TEST(QtFairMachine, TheCheckMarkAndTitlesFollowTheChanceMenu) {
  HistoryStore store(DrawHistory::Builtin());
  QtHost host;
  WindowCatalog catalog;
  TAnalyzerApp app(store, host, catalog, [] { return TimeOfDay{9, 0, 0, 0}; });
  host.Attach(app);
  app.Start();
  Settle();
  WindowFrame& main = *host.Frame(*app.MainWindow());
  const QString plainTitle = main.windowTitle();

  QMenu* chance = PopupNamed(main, "Chance");
  ASSERT_NE(chance, nullptr);
  ASSERT_EQ(chance->actions().size(), 3);
  EXPECT_EQ(chance->actions()[0]->text(), "Fairness Report");
  EXPECT_EQ(chance->actions()[1]->text(), "Walk-Forward Test");
  QAction* fair = main.MenuAction(CommandId::ShowFairMachine);
  ASSERT_EQ(fair, chance->actions()[2]);
  EXPECT_EQ(fair->text(), "Show a Fair Machine's History");
  EXPECT_TRUE(fair->isCheckable());
  EXPECT_FALSE(fair->isChecked());

  fair->trigger();
  Settle();
  EXPECT_TRUE(app.ShowingFairMachine());
  EXPECT_TRUE(fair->isChecked());
  EXPECT_EQ(main.windowTitle(), "Kelvask - a Fair Machine's History");

  // A window opened meanwhile says so too, and the item is grey while it is open.
  main.MenuAction(CommandId::OpenWalkForward)->trigger();
  Settle();
  WindowFrame& walk = *host.Frame(app.ActiveWindow());
  EXPECT_EQ(walk.windowTitle(), "Walk-Forward Test - a Fair Machine's History");
  EXPECT_FALSE(fair->isEnabled());
  walk.close();  // the title bar's close box
  Settle();
  EXPECT_EQ(app.State.ViewState, View::Main);
  EXPECT_TRUE(fair->isEnabled());
  EXPECT_TRUE(fair->isChecked());

  fair->trigger();
  Settle();
  EXPECT_FALSE(app.ShowingFairMachine());
  EXPECT_FALSE(fair->isChecked());
  EXPECT_EQ(main.windowTitle(), plainTitle);
  EXPECT_EQ(app.History().Archive(), DrawHistory::Builtin().Archive());
  app.Close(*app.MainWindow());
  Settle();
}

}  // namespace
}  // namespace kelvask
