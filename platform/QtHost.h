#pragma once
// The desktop host: shows each window of the core as a WindowFrame, keeps menus greyed as the
// core says, serves repaint requests from a zero-time timer (run when the event loop has
// nothing else queued), repaints when a chance simulation a paint asked for is done, runs the modal boxes and ends the event loop when the program ends.

#include <QCoreApplication>
#include <QObject>
#include <functional>
#include <map>

#include "shell/AnalyzerApp.h"
#include "shell/Host.h"

class QTimer;

namespace kelvask {

class WindowFrame;

class QtHost final : public QObject, public Host {
 public:
  QtHost();
  ~QtHost() override;

  void Attach(TAnalyzerApp& app) { app_ = &app; }
  // Called after the main window's client has painted for the first time.
  std::function<void()> FirstPaint;
  // Called when the main window has closed; ends the event loop unless replaced (the tests
  // replace it, since an ended loop also ends every later nested loop of the thread).
  std::function<void()> Ended = [] { QCoreApplication::exit(0); };

  [[nodiscard]] WindowFrame* Frame(const TWindow& window) const;
  // Shows the window's frame over other programs' windows (a second copy asked for it).
  void BringToFront(const TWindow& window);

  void WindowCreated(TWindow& window) override;
  void WindowDestroyed(TWindow& window) override;
  void MenuItemChanged(TWindow& window, CommandId id, bool enabled) override;
  void MenuItemRenamed(TWindow& window, CommandId id, const std::string& text) override;
  void MenuItemChecked(TWindow& window, CommandId id, bool checked) override;
  void TitleChanged(TWindow& window) override;
  void Present(TWindow& window) override;
  void RepaintRequested() override;
  void ShowHelpBox(TWindow& owner, CommandId command) override;
  void ShowMessage(TWindow& owner, const std::string& caption, const std::string& text) override;
  // The desktop's file dialog, owned by the window's frame, unless Chooser is set.
  std::string ChooseFile(TWindow& owner, FileChoice choice) override;
  void Quit() override;

  // Answers the file choosers instead of a dialog (the tests set it: nobody answers a dialog there).
  std::function<std::string(FileChoice)> Chooser;

 private:
  TAnalyzerApp* app_ = nullptr;
  std::map<const TWindow*, WindowFrame*> frames_;
  QTimer* repaintTimer_ = nullptr;
  // While a chance simulation runs (a paint drew without its range), looks every 100 ms and
  // repaints the active window once it is done; painting never waits for it.
  QTimer* simulationTimer_ = nullptr;
  int simulationsShown_ = 0;  // the cache's finished figures when the active window last repainted for them
  bool firstPaintSeen_ = false;
};

}  // namespace kelvask
