#pragma once
// How windows reach the desktop. The core decides everything (routing, greying, repaint
// merging, erasing on uncover); a host only shows it. Two hosts implement this: the Qt one
// in platform/ and the headless one (tests, PNG output).

#include <string>

#include "resources/CommandId.h"

namespace kelvask {

class TWindow;

// What a file chooser is asked for.
enum class FileChoice { OpenResults = 1, SaveResults = 2 };

class Host {
 public:
  virtual ~Host() = default;
  // A window object was constructed: create its frame, buttons and menu and show it.
  virtual void WindowCreated(TWindow& window) = 0;
  // The window is about to be destroyed (the core closes owned windows first).
  virtual void WindowDestroyed(TWindow& window) = 0;
  // A menu item of the window was greyed or enabled.
  virtual void MenuItemChanged(TWindow& window, CommandId id, bool enabled) = 0;
  // A menu item of the window shows a new text (TWindow::MenuItemText).
  virtual void MenuItemRenamed(TWindow& window, CommandId id, const std::string& text) = 0;
  // A check item of the window was checked or cleared.
  virtual void MenuItemChecked(TWindow& window, CommandId id, bool checked) = 0;
  // The window's title changed (TWindow::Title).
  virtual void TitleChanged(TWindow& window) = 0;
  // The window's canvas changed and should be shown.
  virtual void Present(TWindow& window) = 0;
  // Paint requests are waiting; call TAnalyzerApp::ServeRepaints when no other event waits.
  virtual void RepaintRequested() = 0;
  // A modal help box (a command with a dialog resource: a help item or About) owned by the window.
  virtual void ShowHelpBox(TWindow& owner, CommandId command) = 0;
  // A modal message box owned by the window, for a refused save.
  virtual void ShowMessage(TWindow& owner, const std::string& caption, const std::string& text) = 0;
  // A modal file chooser owned by the window: the chosen path, or "" when the user cancelled.
  virtual std::string ChooseFile(TWindow& owner, FileChoice choice) = 0;
  // The main window was closed: the program ends.
  virtual void Quit() = 0;
};

}  // namespace kelvask
