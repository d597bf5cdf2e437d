#include "platform/Desktop.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <optional>
#include <utility>

#include "history/StoredHistory.h"
#include "platform/Conversions.h"
#include "platform/OverflowIconStyle.h"
#include "platform/QtHost.h"
#include "platform/RunningCopy.h"
#include "platform/SingleInstance.h"
#include "platform/StartUp.h"
#include "shell/AnalyzerApp.h"
#include "shell/Logo.h"

namespace kelvask {
namespace {

constexpr std::chrono::milliseconds kHistoryOpenedAtTheLatest{500};

bool EnvSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

bool HaveGraphicalSession() {
  if (EnvSet("QT_QPA_PLATFORM") || EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY")) return true;
  std::fprintf(stderr,
               "kelvask: needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); "
               "without a screen run it as: xvfb-run -a kelvask\n");
  return false;
}

void UseWholeNumberScaling() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

namespace {

// The main window and everything behind it, from the lock being held to the end of the event
// loop. Every part is shut down in order on the way out: the second-copy socket removed, the
// windows closed, the history database closed.
int RunMainWindow(const SingleInstance& instance, const WindowTable& windows, const DesktopHooks& hooks) {
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(BitmapImage(ProgramIcon()))));
  StoredHistory history = OpenDefaultHistoryOnFirstUse(DesktopHistoryOptions());
  if (!history.Problem.empty()) SayHistoryProblem(history);
  QtHost host;
  TAnalyzerApp app(*history.Store, host, windows, hooks.Clock ? hooks.Clock : TAnalyzerApp::Clock(CurrentTimeOfDay));
  host.Attach(app);
  // A second copy started later asks for the window instead of opening its own.
  const RunningCopyServer server(instance.Path(), [&host, &app] {
    if (app.Running()) host.BringToFront(app.ActiveWindow());
  });
  // The history is opened once the main window has been drawn, or after a moment when it is
  // not drawn at all (a start minimised), whichever comes first.
  bool historyOpened = false;
  const auto openHistory = [&] {
    if (std::exchange(historyOpened, true)) return;
    FinishOpeningHistory(history, app, host);
    // Closing the main window is the user's way out: the program ends as it does then.
    if (hooks.ExitAfterOpeningHistory && app.Running())
      QTimer::singleShot(0, &host, [&app] { app.Close(*app.MainWindow()); });
  };
  host.FirstPaint = [&] {
    // The start-up ends with the first picture: timed so, the program ends before it opens
    // the history.
    if (hooks.ExitAfterFirstPaint) QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    else QTimer::singleShot(0, &host, openHistory);
  };
  if (!hooks.ExitAfterFirstPaint) QTimer::singleShot(kHistoryOpenedAtTheLatest, &host, openHistory);
  app.Start();
  if (hooks.Started)
    QTimer::singleShot(0, &host, [&app, &hooks] {
      if (auto error = hooks.Started(app); !error.empty()) {
        std::fprintf(stderr, "kelvask: %s\n", error.c_str());
        QCoreApplication::exit(2);
      }
    });
  return QApplication::exec();
}

// Ends the process once the program's own parts have shut down. Qt's own teardown (the
// application object, its thread pool's threads, the plugins, every global object) keeps
// nothing and only delays the end, so it is left to the system, as are the threads of the
// figures still being worked out, whose results live in memory only.
[[noreturn]] void EndProcess(int code) {
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace

int RunDesktop(int argc, char** argv, const WindowTable& windows, const DesktopHooks& hooks) {
  if (!HaveGraphicalSession()) return 1;
  UseWholeNumberScaling();
  std::optional<DisplayWatch> watch(std::in_place);
  QApplication qt(argc, argv);
  watch.reset();
  QApplication::setApplicationName("kelvask");
  QApplication::setQuitOnLastWindowClosed(false);  // the core ends the program
  UseOverflowIconStyle();

  int code = 0;
  {
    SingleInstance instance;
    switch (instance.Acquire()) {
      case SingleInstance::Outcome::Acquired: break;
      case SingleInstance::Outcome::HeldByOtherCopy:
        if (BringRunningCopyToFront(instance.Path()))
          std::fprintf(stderr, "kelvask: Kelvask is already running; its window was brought to the front\n");
        else
          std::fprintf(stderr, "kelvask: Kelvask is already running (process %lld); switch to its window\n",
                       static_cast<long long>(instance.Holder()));
        return 0;
      case SingleInstance::Outcome::Blocked:
        std::fprintf(stderr, "kelvask: cannot start: %s\n", qPrintable(instance.Problem()));
        return 1;
      case SingleInstance::Outcome::Unavailable:
        std::fprintf(stderr, "kelvask: cannot create the lock %s; not guarding against a second copy\n",
                     qPrintable(instance.Path()));
        break;
    }
    code = RunMainWindow(instance, windows, hooks);
  }  // the lock is given up here
  EndProcess(code);
}

}  // namespace kelvask
