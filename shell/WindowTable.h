#pragma once
// The window table: one row per window of the program, saying everything the rest of the
// program needs to know about it. The command table opens and closes windows by it, the
// main window lays out its buttons from it, `kelvask-tool render` names its scenes by it,
// and the soak checks titles and transitions against it. The rows themselves, with the
// factories of the window classes, are the program's catalog (app/catalog/WindowCatalog.cpp),
// so the shell never sees the analysis and archive units.

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "resources/CommandId.h"
#include "shell/View.h"

namespace kelvask {

class TAnalyzerApp;
class TWindow;
struct WindowRow;

// Builds the window of a row, owned by `owner`.
using WindowMaker = std::unique_ptr<TWindow> (*)(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

// A push button of the main window, in client pixels.
struct MainButton {
  std::string_view Caption;
  int X = 0, Y = 0, Width = 0, Height = 0;
};

struct WindowRow {
  View Shows = View::Main;
  // The window it is opened from and that window's button that opens it: the main window
  // for the analysis and date windows, the date window for a sub-window. The main window
  // has no opener.
  View OpenedFrom = View::Main;
  CommandId OpenedBy = CommandId::None;
  MainButton Button{};          // the opening button; none for a window opened by a menu item
  std::string_view Title;       // the caption
  std::string_view Menu;        // the menu's resource name
  CommandId MainHelp = CommandId::None;  // its item in the main window's Help popup
  CommandId OwnHelp = CommandId::None;   // the Help item of its own menu
  std::string_view Scene;       // its view name for `kelvask-tool render`
  WindowMaker Make = nullptr;   // none for the main window, which the program builds first
};

class WindowTable {
 public:
  explicit WindowTable(std::span<const WindowRow> rows) : rows_(rows) {}

  [[nodiscard]] std::span<const WindowRow> Rows() const { return rows_; }
  // The row of a view; every view has one.
  [[nodiscard]] const WindowRow& Row(View view) const;
  // The row of the window that `button` of window `from` opens, or nullptr.
  [[nodiscard]] const WindowRow* OpenedBy(View from, CommandId button) const;
  // A sub-window is opened from a date window, not from the main window.
  [[nodiscard]] bool IsSubWindow(View view) const;
  // Opened by an item of the main window's menu rather than by one of its buttons.
  [[nodiscard]] static bool OpenedByMainMenu(const WindowRow& row) {
    return row.Make != nullptr && row.OpenedFrom == View::Main && row.Button.Caption.empty();
  }
  // How many windows are open while `view` is active: 1 for the main window.
  [[nodiscard]] int Depth(View view) const;
  // The buttons that lead from the main window to `view`, in the order they are pressed.
  [[nodiscard]] std::vector<CommandId> PathTo(View view) const;

 private:
  std::span<const WindowRow> rows_;
};

}  // namespace kelvask
