#pragma once
// A host without a display, for tests, the soak and PNG output. It keeps what a desktop would
// show (the open windows, greyed items, boxes opened, messages) and serves repaint requests
// when the test says the event loop is idle, exactly as the Qt host does between events.

#include <functional>
#include <string>
#include <vector>

#include "shell/AnalyzerApp.h"
#include "shell/Host.h"

namespace kelvask {

class HeadlessHost final : public Host {
 public:
  struct Box {
    const TWindow* Owner = nullptr;
    CommandId Command = CommandId::None;  // the help command or About; None for a message box
    std::string Caption, Text;  // a help box's caption; a message box's caption and text
  };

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
  // What Chooser answers; "" (cancelled) without one.
  std::string ChooseFile(TWindow& owner, FileChoice choice) override;
  void Quit() override { quit_ = true; }

  // Plays the user in front of a file chooser.
  std::function<std::string(FileChoice)> Chooser;
  // Whether Log keeps what happened; a long run that never reads it turns it off.
  bool KeepsLog = true;

  // --- What a user does, routed as on the desktop. Each returns after the event loop is
  // idle again (pending repaints served), unless `idle` is false.
  void Attach(TAnalyzerApp& app) { app_ = &app; }
  void ClickButton(TWindow& window, CommandId id, bool idle = true);
  // A menu item of the window's menu: ignored when greyed or absent, else handled by the active window.
  void ChooseMenuItem(TWindow& window, CommandId id, bool idle = true);
  void LeftClick(TWindow& window, int x, int y, bool idle = true);
  void CloseWindow(TWindow& window, bool idle = true);
  void RunUntilIdle();

  // --- What the desktop shows.
  [[nodiscard]] bool QuitRequested() const { return quit_; }
  [[nodiscard]] int PresentCount() const { return presents_; }
  [[nodiscard]] bool RepaintWaiting() const { return repaintWaiting_; }
  [[nodiscard]] const std::vector<Box>& Boxes() const { return boxes_; }
  [[nodiscard]] const std::vector<std::string>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }

 private:
  TAnalyzerApp* app_ = nullptr;
  bool quit_ = false;
  bool repaintWaiting_ = false;
  int presents_ = 0;
  std::vector<Box> boxes_;
  // "created Title", "destroyed Title", "grey 12", "enable 12", "text 2001 Undo", "check 1210",
  // "clear 1210", "title Title"
  std::vector<std::string> log_;
};

}  // namespace kelvask
