#include "platform/Desktop.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/catalog/Scenes.h"
#include "app/catalog/WindowCatalog.h"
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

int RunDesktop(int argc, char** argv) {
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
  WindowCatalog catalog;
  // Test only: KELVASK_SCENE names a `kelvask-tool render` view that the program goes to
  // after it starts, with the scenes' clock, so the screen can be compared with the picture.
  const char* scene = std::getenv("KELVASK_SCENE");
  const bool inScene = scene && *scene;
  TAnalyzerApp app(*history.Store, host, catalog, inScene ? TAnalyzerApp::Clock(SceneTime) : CurrentTimeOfDay);
  host.Attach(app);
  // For timing the start-up: end as soon as the main window has painted once.
  if (EnvSet("KELVASK_EXIT_AFTER_FIRST_PAINT"))
    host.FirstPaint = [] { QTimer::singleShot(0, [] { QCoreApplication::exit(0); }); };
  TWindow& main = app.Start();
  if (!history.Problem.empty())
    QTimer::singleShot(0, &host, [&] {
      if (app.IsOpen(&main)) host.ShowMessage(main, "Kelvask", history.Problem);
    });
  if (inScene)
    QTimer::singleShot(0, &host, [&app, name = std::string(scene)] {
      if (auto error = ReachScene(name, app); !error.empty()) {
        std::fprintf(stderr, "kelvask: KELVASK_SCENE: %s\n", error.c_str());
        QCoreApplication::exit(2);
      }
    });
  const int code = QApplication::exec();
  return code;
}

}  // namespace kelvask
