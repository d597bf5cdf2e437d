/*
 * Turns trouble at start into readable lines on standard error. While a DisplayWatch lives, Qt's
 * messages go to Watch(), which stores them in one process-wide list; a fatal one makes it print a
 * reason picked from that list and end the process. If none comes, the destructor restores the
 * earlier handler and replays the list through it. The history functions work apart from this: one
 * reads the options, the others finish the opening and report its problem.
 */
#include "platform/StartUp.h"

#include <unistd.h>

#include <QMessageLogContext>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "shell/AnalyzerApp.h"

namespace kelvask {
namespace {

constexpr std::chrono::milliseconds kDesktopLockWait{300};

// Holds copies, since the context passed to a message handler only lends its pointers for the
// call.
struct HeldMessage {
  QtMsgType Type;
  QString Category, Text;
};
std::vector<HeldMessage>& Held() {
  static std::vector<HeldMessage> held;
  return held;
}
QtMessageHandler previousHandler = nullptr;

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::string(name) + "=" + value : std::string();
}

// The display Qt was asked to use, in the user's words.
std::string DisplayNamed() {
  // The first one set wins: with WAYLAND_DISPLAY=wayland-0 and DISPLAY=:1 the line names
  // wayland-0.
  for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
    if (auto set = Variable(name); !set.empty()) return set;
  return "no display set";
}

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    Held().push_back({type, QString::fromUtf8(context.category ? context.category : ""), text});
    return;
  }
  // Qt's first complaint says best why: "could not connect to display :1".
  QString reason = text.section('\n', 0, 0);
  // The list is in order of arrival, so the earliest platform message is taken; without one, the
  // fatal text's own first line stands.
  for (const auto& message : Held())
    if (message.Category.startsWith("qt.qpa")) {
      reason = message.Text.section('\n', 0, 0);
      break;
    }
  std::fprintf(stderr, "kelvask: cannot open a window on the display (%s): %s; start Kelvask in a graphical session, "
                       "or without a screen as: xvfb-run -a kelvask\n",
               DisplayNamed().c_str(), qPrintable(reason));
  // _exit skips the usual flushing of streams and runs no destructors, so the held messages are
  // never replayed.
  std::fflush(stderr);
  _exit(1);
}

}  // namespace

HistoryOptions DesktopHistoryOptions() {
  std::string warning;
  const HistoryOptions options = HistoryOptionsFromEnvironment(kDesktopLockWait, warning);
  if (!warning.empty()) std::fprintf(stderr, "kelvask: %s\n", warning.c_str());
  return options;
}

void SayHistoryProblem(const StoredHistory& history) {
  std::fprintf(stderr, "kelvask: %s%s%s\n", history.Problem.c_str(), history.Advice.empty() ? "" : "; ",
               history.Advice.c_str());
}

void FinishOpeningHistory(StoredHistory& history, TAnalyzerApp& app, Host& host) {
  // Read before FinishOpening(), which may set a Problem of its own; afterwards the two cases
  // could not be told apart.
  const bool saidAtStart = !history.Problem.empty();
  history.FinishOpening();
  app.RefreshEditMenu(app.State.ViewState == View::Main);
  if (history.Problem.empty()) return;
  if (!saidAtStart) SayHistoryProblem(history);
  if (TWindow* main = app.MainWindow())
    host.ShowMessage(*main, "Kelvask",
                     history.Problem + (history.Advice.empty() ? "" : ".\n\nWhat to do: " + history.Advice + "."));
}

// The earlier handler is kept in a single variable, so two watches must not overlap.
DisplayWatch::DisplayWatch() { previousHandler = qInstallMessageHandler(Watch); }

DisplayWatch::~DisplayWatch() {
  // Has to come before the replay: Watch() would otherwise append to the list while the loop walks
  // it.
  qInstallMessageHandler(previousHandler);
  for (const auto& message : Held()) {
    // Must outlive the handler call, because the context below keeps only a pointer to these
    // bytes.
    const QByteArray category = message.Category.toUtf8();
    QMessageLogContext from(nullptr, 0, nullptr, category.isEmpty() ? nullptr : category.constData());
    if (previousHandler) previousHandler(message.Type, from, message.Text);
    else std::fprintf(stderr, "%s\n", qPrintable(message.Text));
  }
  Held().clear();
}

}  // namespace kelvask
