#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/catalog/WindowCatalog.h"
#include "platform/ClientView.h"
#include "platform/QtHost.h"
#include "platform/WindowFrame.h"
#include "shell/AnalyzerApp.h"
#include "statistics/SimulationCache.h"

namespace kelvask {
namespace {

// The program on the Qt host, as the desktop runs it, over the built-in history.
struct QtFixture {
  QtFixture() : store(DrawHistory::Builtin()), app(store, host, catalog, [] { return TimeOfDay{9, 0, 0, 0}; }) {
    host.Attach(app);
    host.Ended = [this] { ended = true; };
    app.Start();
    Settle();
  }
  ~QtFixture() {
    if (app.Running()) app.Close(*app.MainWindow());
    Settle();
  }
  static void Settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  WindowFrame& Frame(const TWindow& window) {
    WindowFrame* frame = host.Frame(window);
    EXPECT_NE(frame, nullptr);
    return *frame;
  }
  WindowFrame& MainFrame() { return Frame(*app.MainWindow()); }
  WindowFrame& ActiveFrame() { return Frame(app.ActiveWindow()); }
  void Click(WindowFrame& frame, CommandId id) {
    QPushButton* button = frame.Button(id);
    ASSERT_NE(button, nullptr) << IdValue(id);
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
  }
  void Choose(WindowFrame& frame, CommandId id) {
    QAction* action = frame.MenuAction(id);
    ASSERT_NE(action, nullptr) << IdValue(id);
    action->trigger();  // a greyed action ignores the trigger, as a greyed item ignores a click
    Settle();
  }

  bool ended = false;
  HistoryStore store;
  QtHost host;
  WindowCatalog catalog;
  TAnalyzerApp app;
};

TEST(QtFrame, MainWindowHasItsButtonsInTabOrderAndAFixedClient) {
  QtFixture f;
  WindowFrame& main = f.MainFrame();
  EXPECT_EQ(main.windowTitle(), "Kelvask");
  EXPECT_EQ(main.Client().size(), QSize(640, 440));
  EXPECT_EQ(main.minimumSize(), main.maximumSize());  // not resizable
  EXPECT_TRUE(main.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(main.windowFlags() & Qt::WindowMaximizeButtonHint);
  QWidget* previous = nullptr;
  for (const ButtonLayout& layout : f.app.MainWindow()->Buttons()) {
    SCOPED_TRACE(layout.Caption);
    QPushButton* button = main.Button(layout.Id);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().toStdString(), layout.Caption);
    EXPECT_EQ(button->geometry(), QRect(layout.X, layout.Y, layout.Width, layout.Height));
    EXPECT_EQ(button->parentWidget(), &main.Client());
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
    if (previous) {
      EXPECT_EQ(previous->nextInFocusChain(), button);
    }
    previous = button;
  }
  // The Help popup sits in the corner at the right end of the menu bar.
  auto* corner = qobject_cast<QMenuBar*>(main.MenuBarWidget()->cornerWidget(Qt::TopRightCorner));
  ASSERT_NE(corner, nullptr);
  ASSERT_EQ(corner->actions().size(), 1);
  EXPECT_EQ(corner->actions()[0]->text(), "Help");
}

TEST(QtFrame, ClientShowsTheCanvasPixelForPixel) {
  QtFixture f;
  const QImage shown = f.MainFrame().Client().grab().toImage();
  const Canvas& canvas = f.app.MainWindow()->Surface();
  for (auto [x, y] : {std::pair{230, 100}, {300, 100}, {5, 5}, {637, 439}, {250, 190}}) {
    const Rgb want = canvas.Pixel(x, y);
    const QColor got = shown.pixelColor(x * static_cast<int>(shown.devicePixelRatio()),
                                        y * static_cast<int>(shown.devicePixelRatio()));
    EXPECT_EQ(got, QColor(want.R, want.G, want.B)) << x << "," << y;
  }
}

TEST(QtFrame, AnalysisWindowOpensOverItsOwnerAndExitReturns) {
  QtFixture f;
  WindowFrame& main = f.MainFrame();
  f.Click(main, CommandId::OpenRegression);
  ASSERT_EQ(f.app.State.ViewState, View::Regression);
  WindowFrame& regression = f.ActiveFrame();
  EXPECT_EQ(regression.windowTitle(), "Regression Analyzer");
  EXPECT_EQ(regression.parentWidget(), &main);
  ASSERT_NE(regression.windowHandle(), nullptr);
  EXPECT_EQ(regression.windowHandle()->transientParent(), main.windowHandle());
  EXPECT_EQ(regression.pos(), main.pos());
  EXPECT_FALSE(regression.windowFlags() & Qt::WindowMinimizeButtonHint);
  // The main menu is really greyed, and the main buttons do nothing.
  for (CommandId id :
       {CommandId::About, CommandId::FrequencyHelp, CommandId::FrequencyChartHelp, CommandId::RandomHelp})
    EXPECT_FALSE(main.MenuAction(id)->isEnabled()) << id;
  f.Choose(main, CommandId::About);
  f.Click(main, CommandId::OpenFrequency);
  EXPECT_EQ(f.app.State.ViewState, View::Regression);
  EXPECT_EQ(f.app.Windows().size(), 2u);
  // Menu items and buttons of the analysis window.
  f.Choose(regression, TestedNumberCommand(17));
  EXPECT_EQ(f.app.State.TestedNumber, 17);
  QTest::mouseClick(regression.Button(CommandId::NumberUp), Qt::LeftButton);
  EXPECT_TRUE(f.app.ActiveWindow().RepaintPending());  // served when the loop is idle
  f.Settle();
  EXPECT_FALSE(f.app.ActiveWindow().RepaintPending());
  EXPECT_EQ(f.app.State.TestedNumber, 18);
  f.Click(regression, CommandId::Exit);
  EXPECT_EQ(f.app.State.ViewState, View::Main);
  EXPECT_EQ(f.host.Frame(*f.app.MainWindow()), &main);
  EXPECT_EQ(main.findChildren<WindowFrame*>().size(), 0);
  for (CommandId id :
       {CommandId::About, CommandId::FrequencyHelp, CommandId::FrequencyChartHelp, CommandId::RandomHelp})
    EXPECT_TRUE(main.MenuAction(id)->isEnabled()) << id;
}

// The Edit menu stands after About; its Undo item shows the text the core gives it, and
// Change History opens its window over the main window like a button's window.
TEST(QtFrame, EditMenuFollowsTheCoreAndOpensTheChangeHistory) {
  QtFixture f;
  WindowFrame& main = f.MainFrame();
  QMenuBar* bar = main.findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QStringList titles;
  for (QAction* popup : bar->actions()) titles << popup->text();
  EXPECT_EQ(titles.join(","), "File,Edit,About,Chance");  // Help stands in the right corner
  QAction* undo = main.MenuAction(CommandId::UndoChange);
  ASSERT_NE(undo, nullptr);
  EXPECT_EQ(undo->text(), "Undo");
  EXPECT_FALSE(undo->isEnabled());
  f.app.MainWindow()->SetMenuItemText(CommandId::UndoChange, "Undo correction of Monday February 17, 1997");
  EXPECT_EQ(undo->text(), "Undo correction of Monday February 17, 1997");
  EXPECT_EQ(main.MenuAction(CommandId::OpenChangeHistory)->text(), QString::fromUtf8("Change History\u2026"));

  f.Choose(main, CommandId::OpenChangeHistory);
  ASSERT_EQ(f.app.State.ViewState, View::ChangeHistory);
  WindowFrame& history = f.ActiveFrame();
  EXPECT_EQ(history.windowTitle(), "Change History");
  EXPECT_EQ(history.pos(), main.pos());
  EXPECT_FALSE(main.MenuAction(CommandId::OpenChangeHistory)->isEnabled());
  f.Click(history, CommandId::Exit);
  EXPECT_EQ(f.app.State.ViewState, View::Main);
  EXPECT_TRUE(main.MenuAction(CommandId::OpenChangeHistory)->isEnabled());
}

// The Chance popup stands at the right, left of Help; its item is a check shared by every
// window, and a window that drew before its simulated range was ready repaints once it is.
TEST(QtFrame, TheChanceCheckIsSharedAndASimulationEndsInARepaint) {
  QtFixture f;
  f.Click(f.MainFrame(), CommandId::OpenChartDate);
  f.app.State.SelectedDraw = 300;  // a frequency chart of 301 draws: a range no one asked for yet
  f.Click(f.ActiveFrame(), CommandId::OpenSubWindow);
  WindowFrame& chart = f.ActiveFrame();
  QAction* show = chart.MenuAction(CommandId::ShowChance);
  ASSERT_NE(show, nullptr);
  EXPECT_TRUE(show->isCheckable());
  EXPECT_FALSE(show->isChecked());
  auto* corner = qobject_cast<QMenuBar*>(chart.MenuBarWidget()->cornerWidget(Qt::TopRightCorner));
  ASSERT_NE(corner, nullptr);
  ASSERT_EQ(corner->actions().size(), 2);
  EXPECT_EQ(corner->actions()[0]->text(), "Chance");
  EXPECT_EQ(corner->actions()[1]->text(), "Help");

  f.Choose(chart, CommandId::ShowChance);
  EXPECT_TRUE(show->isChecked());
  EXPECT_TRUE(f.app.State.ShowChance);
  const PixelBuffer waiting = f.app.ActiveWindow().Surface().Pixels();
  for (int i = 0; i < 300 && (SimulationCache::Shared().Busy() || f.app.ActiveWindow().Surface().Pixels() == waiting); ++i) {
    QTest::qWait(20);
    f.Settle();
  }
  EXPECT_NE(f.app.ActiveWindow().Surface().Pixels(), waiting);  // the range came with a repaint

  f.Click(chart, CommandId::ExitToDateWindow);
  f.Click(f.ActiveFrame(), CommandId::Exit);
  f.Click(f.MainFrame(), CommandId::OpenConjunction);
  EXPECT_TRUE(f.ActiveFrame().MenuAction(CommandId::ShowChance)->isChecked());
  f.Choose(f.ActiveFrame(), CommandId::ShowChance);
  EXPECT_FALSE(f.ActiveFrame().MenuAction(CommandId::ShowChance)->isChecked());
  EXPECT_FALSE(f.app.State.ShowChance);
}

TEST(QtFrame, LeftClicksReachTheWindowInClientPixels) {
  QtFixture f;
  f.Click(f.MainFrame(), CommandId::OpenPatterns);  // patterns: a click picks the number of its row
  ASSERT_EQ(f.app.State.ViewState, View::Patterns);
  WindowFrame& patterns = f.ActiveFrame();
  const int before = f.app.State.TestedNumber;
  // Probe rows down the field until a click changes the number under test.
  bool changed = false;
  for (int y = 30; y < 390 && !changed; y += 9) {
    QTest::mouseClick(&patterns.Client(), Qt::LeftButton, {}, QPoint(300, y));
    f.Settle();
    changed = f.app.State.TestedNumber != before;
  }
  EXPECT_TRUE(changed);
}

TEST(QtFrame, WindowManagerCloseIsExitAndClosingMainEndsAll) {
  QtFixture f;
  f.Click(f.MainFrame(), CommandId::OpenChartDate);
  f.Click(f.ActiveFrame(), CommandId::OpenSubWindow);
  ASSERT_EQ(f.app.State.ViewState, View::FreqChart);
  WindowFrame& date = f.Frame(*f.app.ActiveWindow().Owner());
  date.close();  // ignored while the chart is open
  f.Settle();
  EXPECT_EQ(f.app.State.ViewState, View::FreqChart);
  f.ActiveFrame().close();
  f.Settle();
  EXPECT_EQ(f.app.State.ViewState, View::ChartDate);
  EXPECT_EQ(&f.ActiveFrame(), &date);
  EXPECT_TRUE(date.MenuAction(CommandId::ChartDateHelp)->isEnabled());
  f.Click(date, CommandId::OpenSubWindow);
  f.MainFrame().close();
  f.Settle();
  EXPECT_FALSE(f.app.Running());
  EXPECT_TRUE(f.ended);
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<WindowFrame*>(w), nullptr);
}

// Runs `inBox` on the help box as soon as it is open; returns after the box has closed.
void WithOpenBox(QtFixture& f, WindowFrame& frame, CommandId command, const std::function<void(QDialog&)>& inBox) {
  bool ran = false;
  QTimer poll;
  poll.setInterval(2);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box || ran) return;
    ran = true;
    poll.stop();
    inBox(*box);
  });
  poll.start();
  f.Choose(frame, command);
  EXPECT_TRUE(ran);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(QtHelpBox, ClosesWithEscapeOkEnterAndLeavesTheStateAlone) {
  QtFixture f;
  f.Click(f.MainFrame(), CommandId::OpenRegression);
  WindowFrame& regression = f.ActiveFrame();
  WithOpenBox(f, regression, CommandId::RegressionHelp, [&](QDialog& box) {
    EXPECT_EQ(box.windowTitle(), "Regression Analyses Help");
    EXPECT_EQ(box.parentWidget(), &regression);
    EXPECT_EQ(box.windowModality(), Qt::WindowModal);
    EXPECT_TRUE(QApplication::activeModalWidget() == &box);
    QTest::keyClick(&box, Qt::Key_Escape);
  });
  WithOpenBox(f, regression, CommandId::RegressionHelp, [&](QDialog& box) {
    auto buttons = box.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), "OK");
    QTest::mouseClick(buttons[0], Qt::LeftButton);
  });
  WithOpenBox(f, regression, CommandId::RegressionHelp, [&](QDialog& box) { QTest::keyClick(&box, Qt::Key_Return); });
  EXPECT_EQ(f.app.State.ViewState, View::Regression);
  EXPECT_EQ(&f.ActiveFrame(), &regression);
}

TEST(QtHelpBox, TheOwnerTakesNoInputWhileTheBoxIsOpen) {
  QtFixture f;
  WindowFrame& main = f.MainFrame();
  WithOpenBox(f, main, CommandId::About, [&](QDialog& box) {
    EXPECT_EQ(box.windowTitle(), "About ");
    // A click through the window system, as a user's would come, is blocked by the box.
    QPushButton* button = main.Button(CommandId::OpenRegression);
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, button->mapTo(&main, button->rect().center()));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.app.State.ViewState, View::Main);
    box.reject();
  });
  EXPECT_EQ(f.app.Windows().size(), 1u);
}

}  // namespace
}  // namespace kelvask
