/*
 * Carries the core's window calls to Qt widgets and the user's input back to the core. A map from
 * core window to frame joins the two sides: WindowCreated adds an entry, WindowDestroyed removes
 * it, and the calls in between look the frame up. Repaint requests go through a zero-interval
 * timer to the core's ServeRepaints, while a second timer polls the shared simulation cache for as
 * long as it is busy. The core has to be attached before frames deliver input, because their
 * handlers use app_ without a check.
 */
#include "platform/QtHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "platform/ClientView.h"
#include "platform/HelpDialog.h"
#include "platform/WindowFrame.h"
#include "resources/HelpDialogs.h"
#include "shell/HelpBox.h"
#include "statistics/SimulationCache.h"

namespace kelvask {

QtHost::QtHost() : repaintTimer_(new QTimer(this)), simulationTimer_(new QTimer(this)) {
  repaintTimer_->setSingleShot(true);
  repaintTimer_->setInterval(0);
  connect(repaintTimer_, &QTimer::timeout, this, [this] {
    if (app_) app_->ServeRepaints();
  });
  simulationTimer_->setSingleShot(true);
  simulationTimer_->setInterval(100);
  // The figure on the screen runs first, so the window repaints as each one is finished, not
  // only when every waiting one is.
  connect(simulationTimer_, &QTimer::timeout, this, [this] {
    auto& cache = SimulationCache::Shared();
    const bool busy = cache.Busy();
    const int finished = cache.Finished();
    // The single shot is rearmed by hand, so polling stops by itself once the cache is idle;
    // Present starts it again.
    if (busy) simulationTimer_->start();
    // While work goes on, an unchanged count means nothing new to draw. Once the cache is idle the
    // window is repainted even so: 5 shown, 5 finished and not busy still repaints.
    if ((finished == simulationsShown_ && busy) || !app_ || !app_->Running()) return;
    simulationsShown_ = finished;
    app_->ActiveWindow().RepaintClient();
  });
}

QtHost::~QtHost() {
  // Frames left when the loop ended without the core closing them: children go with parents.
  for (auto& [window, frame] : frames_)
    if (!frame->parentWidget()) delete frame;
}

// Null for a window that has no frame, which callers have to allow for.
WindowFrame* QtHost::Frame(const TWindow& window) const {
  auto it = frames_.find(&window);
  return it == frames_.end() ? nullptr : it->second;
}

void QtHost::BringToFront(const TWindow& window) {
  WindowFrame* frame = Frame(window);
  if (!frame) return;
  // Clears only the minimized bit, so a state such as maximized survives.
  frame->setWindowState((frame->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  frame->show();
  frame->raise();
  frame->activateWindow();
}

void QtHost::WindowCreated(TWindow& window) {
  WindowFrame* owner = window.Owner() ? Frame(*window.Owner()) : nullptr;
  auto* frame = new WindowFrame(window, owner);
  frames_[&window] = frame;
  frame->SetHandlers(WindowFrame::Handlers{
      [this, &window](CommandId id) { app_->ButtonPressed(window, id); },
      [this, &window](CommandId id) { app_->MenuChosen(window, id); },
      [this, &window](int x, int y) { app_->LeftClicked(window, x, y); },
      [this, &window] { app_->CloseRequested(window); },
      [this, &window] {
        // Only the main window counts, and the flag is set before the callback, so FirstPaint runs
        // at most once.
        if (firstPaintSeen_ || &window != app_->MainWindow()) return;
        firstPaintSeen_ = true;
        if (FirstPaint) FirstPaint();
      },
  });
  // Every window stands where its owner stands; the main window at the top-left corner.
  if (owner) frame->move(owner->pos());
  else if (const QScreen* screen = QGuiApplication::primaryScreen()) frame->move(screen->availableGeometry().topLeft());
  frame->show();
  frame->raise();
  frame->activateWindow();
  frame->Client().setFocus();
}

void QtHost::WindowDestroyed(TWindow& window) {
  auto it = frames_.find(&window);
  if (it == frames_.end()) return;
  WindowFrame* frame = it->second;
  frames_.erase(it);
  // The handlers refer to the core window, while the frame lives on until its deferred deletion;
  // emptying them keeps late events from reaching that window.
  frame->SetHandlers({});
  frame->hide();
  frame->deleteLater();  // we may be inside one of its own event handlers
  if (WindowFrame* below = window.Owner() ? Frame(*window.Owner()) : nullptr) {
    below->raise();
    below->activateWindow();
  }
}

void QtHost::MenuItemChanged(TWindow& window, CommandId id, bool enabled) {
  if (WindowFrame* frame = Frame(window))
    if (QAction* action = frame->MenuAction(id)) action->setEnabled(enabled);
}

void QtHost::MenuItemRenamed(TWindow& window, CommandId id, const std::string& text) {
  if (WindowFrame* frame = Frame(window)) frame->SetMenuText(id, text);
}

void QtHost::MenuItemChecked(TWindow& window, CommandId id, bool checked) {
  if (WindowFrame* frame = Frame(window))
    if (QAction* action = frame->MenuAction(id)) action->setChecked(checked);
}

void QtHost::TitleChanged(TWindow& window) {
  if (WindowFrame* frame = Frame(window)) frame->setWindowTitle(QString::fromStdString(window.Title()));
}

// update() only queues a paint. The poll timer is left alone while active, since starting it again
// would put its timeout off: presents arriving every 50 ms would keep the 100 ms timer from ever
// firing.
void QtHost::Present(TWindow& window) {
  if (WindowFrame* frame = Frame(window)) frame->Client().update();
  // A window that drew without its figure looks again even when the cache finished it
  // between that paint and now.
  if (app_ && !simulationTimer_->isActive() &&
      ((app_->State.ShowChance && SimulationCache::Shared().Busy()) || window.AwaitsSimulation()))
    simulationTimer_->start();
}

// Starting a pending timer again still leaves one timeout, so three requests within one handler
// end in a single ServeRepaints call when the event loop regains control.
void QtHost::RepaintRequested() { repaintTimer_->start(); }

void QtHost::ShowHelpBox(TWindow& owner, CommandId command) {
  const DialogResource* resource = FindDialogForCommand(command);
  WindowFrame* frame = Frame(owner);
  if (!resource || !frame) return;
  HelpDialog box(LayoutHelpBox(*resource), frame, &frame->Client());
  // exec() runs a nested event loop, so timers and repaints go on while the box is open, and the
  // caller resumes only after it closes.
  box.exec();
}

void QtHost::ShowMessage(TWindow& owner, const std::string& caption, const std::string& text) {
  WindowFrame* frame = Frame(owner);
  QMessageBox box(QMessageBox::Information, QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::Ok, frame);
  box.setWindowModality(Qt::WindowModal);
  box.exec();
}

std::string QtHost::ChooseFile(TWindow& owner, FileChoice choice) {
  // A set Chooser answers in place of the dialog, so no window opens.
  if (Chooser) return Chooser(choice);
  WindowFrame* frame = Frame(owner);
  const QString filter = "Results (*.csv *.txt *.tsv);;All files (*)";
  const QString path =
      choice == FileChoice::OpenResults
          ? QFileDialog::getOpenFileName(frame, "Import Results", QDir::homePath(), filter)
          : QFileDialog::getSaveFileName(frame, "Export Results", QDir::homePath() + "/kelvask-results.csv", filter);
  // A cancelled dialog gives a null path, which comes out as an empty string; otherwise the bytes
  // are in the encoding Qt uses for file names.
  return QFile::encodeName(path).toStdString();
}

void QtHost::Quit() {
  if (Ended) Ended();
}

}  // namespace kelvask
