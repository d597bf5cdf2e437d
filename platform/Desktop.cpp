#include "platform/Desktop.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "history/StoredHistory.h"
#include "platform/Conversions.h"
#include "platform/QtHost.h"
#include "platform/SingleInstance.h"
#include "shell/AnalyzerApp.h"
#include "shell/Logo.h"

namespace kelvask {
namespace {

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

int RunDesktop(int argc, char** argv, const WindowTable& windows, const DesktopHooks& hooks) {
  if (!HaveGraphicalSession()) return 1;
  UseWholeNumberScaling();
  QApplication qt(argc, argv);
  QApplication::setApplicationName("kelvask");
  QApplication::setQuitOnLastWindowClosed(false);  // the core ends the program

  SingleInstance instance;
  switch (instance.Acquire()) {
    case SingleInstance::Outcome::Acquired: break;
    case SingleInstance::Outcome::HeldByOtherCopy: return 0;  // end at once, showing nothing
    case SingleInstance::Outcome::Unavailable:
      std::fprintf(stderr, "kelvask: cannot create the lock %s; not guarding against a second copy\n",
                   qPrintable(instance.Path()));
      break;
  }

  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(BitmapImage(ProgramIcon()))));
  StoredHistory history = OpenStoredHistory(DefaultHistoryPath());
  QtHost host;
  TAnalyzerApp app(*history.Store, host, windows, hooks.Clock ? hooks.Clock : TAnalyzerApp::Clock(CurrentTimeOfDay));
  host.Attach(app);
  if (hooks.ExitAfterFirstPaint)
    host.FirstPaint = [] { QTimer::singleShot(0, [] { QCoreApplication::exit(0); }); };
  TWindow& main = app.Start();
  if (!history.Problem.empty())
    QTimer::singleShot(0, &host, [&] {
      if (app.IsOpen(&main)) host.ShowMessage(main, "Kelvask", history.Problem);
    });
  if (hooks.Started)
    QTimer::singleShot(0, &host, [&app, &hooks] {
      if (auto error = hooks.Started(app); !error.empty()) {
        std::fprintf(stderr, "kelvask: %s\n", error.c_str());
        QCoreApplication::exit(2);
      }
    });
  const int code = QApplication::exec();
  return code;
}

}  // namespace kelvask
