#pragma once
// `TAnalyzerApp`: the application object. It holds the draw history, the shared selection
// state and the random set, and the stack of open windows (main window, at most one analysis
// or date window, at most one sub-window), and it serves repaint requests when the host's
// event loop is idle. Both hosts drive the program only through this object and its windows.

#include <cstdint>
#include <functional>
#include <string_view>
#include <memory>
#include <vector>

#include "history/HistoryStore.h"
#include "shell/Host.h"
#include "shell/MainWindow.h"
#include "shell/PendingImport.h"
#include "shell/RandomSet.h"
#include "shell/SelectionState.h"
#include "shell/WindowTable.h"

namespace kelvask {

// The fair machine the "Show a Fair Machine's History" item shows, and what every window's
// title says while it is shown.
inline constexpr std::uint64_t kFairMachineSeed = 1;
inline constexpr std::string_view kFairMachineTitle = " - a Fair Machine's History";
inline constexpr std::string_view kFairMachineRefusal =
    "a fair machine's history is shown (Chance menu); saving is off until it is switched off";

class TAnalyzerApp {
 public:
  using Clock = std::function<TimeOfDay()>;

  TAnalyzerApp(HistoryStore& store, kelvask::Host& host, const WindowTable& windows, Clock clock = CurrentTimeOfDay);
  ~TAnalyzerApp();

  // Builds and shows the main window: `ViewState` 0, `Recent`, the first random set,
  // `TestedNumber` 1.
  TMainWindow& Start();

  // The history every window shows: the stored one, or a fair machine's twin of it.
  [[nodiscard]] const DrawHistory& History() const { return Store().History(); }
  [[nodiscard]] HistoryStore& Store() { return twin_ ? *twin_ : store_; }
  [[nodiscard]] const HistoryStore& Store() const { return twin_ ? *twin_ : store_; }

  // Puts every window on a fair machine's twin of the stored history (as many draws, seed
  // kFairMachineSeed), where saving is refused, or back on the stored history.
  void ShowFairMachine(bool on);
  [[nodiscard]] bool ShowingFairMachine() const { return twin_ != nullptr; }
  [[nodiscard]] kelvask::Host& Host() { return host_; }
  [[nodiscard]] const WindowTable& Catalog() const { return catalog_; }
  void NewRandomSet() { GenerateRandomSet(Random, clock_()); }

  SelectionState State;
  PendingImport Import;  // what the import preview shows
  RandomState Random;

  // For checks of the program: every paint that draws nothing since the canvas already holds
  // the window's picture (TWindow::PaintPass) is drawn all the same, and KeptPictureWrong
  // runs when the pixels kept differ from those drawn.
  bool CheckKeptPictures = false;
  std::function<void(TWindow&)> KeptPictureWrong = [](TWindow&) {};

  // --- Window stack, bottom (main window) first.
  [[nodiscard]] TWindow* MainWindow() const;
  [[nodiscard]] TWindow& ActiveWindow() const;
  [[nodiscard]] const std::vector<std::unique_ptr<TWindow>>& Windows() const { return windows_; }
  [[nodiscard]] bool IsOpen(const TWindow* window) const;
  // Shows a constructed window above its owner: the host creates it, then an erasing paint.
  TWindow& Open(std::unique_ptr<TWindow> window);
  // Closes a window with every window above it; the uncovered window erases and repaints.
  // Closing the main window ends the program.
  void Close(TWindow& window);
  // Runs every pending repaint once (the host calls this when its event loop is idle).
  void ServeRepaints();
  [[nodiscard]] bool Running() const { return !windows_.empty(); }

  // --- What the user does, routed the same way by every host. A button delivers its id to
  // its own window; a menu item (unless greyed or absent) to the active window, which holds
  // the keyboard focus; a left click to the window clicked (the window decides what a point
  // outside its figures means). Events for
  // a window that is no longer open are dropped. Each is one HistoryStore::Action: the file
  // is asked once whether another program changed it.
  void ButtonPressed(TWindow& window, CommandId id);
  void MenuChosen(TWindow& window, CommandId id);
  void LeftClicked(TWindow& window, int x, int y);
  // `id` as a user gives it to the window: by its button when it has one, else by its menu
  // item (Change History is opened from the main window's Edit menu, not by a button).
  void Give(TWindow& window, CommandId id);
  // Window-manager close of a window: Exit for an analysis or sub-window, the end of the
  // program for the main window.
  void CloseRequested(TWindow& window);

  // --- Changes made beside the program, and undo.
  // Reads the stored history again when another program changed it since it was read
  // (asked when a window opens and when a save begins); the selection keeps the draws the
  // user picked where they still exist.
  HistoryStore::ReloadResult TakeInStoredChanges();
  // Edit > Undo: takes back the newest change, or says why not in a message box.
  void UndoNewestChange();
  // The Edit items of the main window: the Undo item names the newest change and is greyed
  // when there is none, the history is still being opened, or `mainActive` is false (another
  // window is open); so is Change History.
  void RefreshEditMenu(bool mainActive);

 private:
  HistoryStore& store_;
  std::unique_ptr<HistoryStore> twin_;  // while a fair machine's history is shown
  kelvask::Host& host_;
  const WindowTable& catalog_;
  Clock clock_;
  std::vector<std::unique_ptr<TWindow>> windows_;
  std::vector<std::unique_ptr<TWindow>> closed_;  // closed, kept until the next close
};

}  // namespace kelvask
