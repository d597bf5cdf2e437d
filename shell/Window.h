#pragma once
// `TWindow`: the base of every window of the program. A window is a fixed 640 x 480 frame
// with a title, push buttons, a menu and a client canvas. Every window shares one command
// table (CommandTable.cpp) that decides by `ViewState`, not by class. A window's row of the
// window table gives its title, menu and `ViewState`; derived classes add their buttons and
// a paint, and a few a left-button handler, an immediate operation or a command of their own.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "resources/CommandId.h"
#include "resources/Menus.h"
#include "shell/Canvas.h"
#include "shell/RandomSet.h"
#include "shell/SelectionState.h"
#include "shell/WindowTable.h"

namespace kelvask {

class TAnalyzerApp;

struct ButtonLayout {
  CommandId Id = CommandId::None;
  std::string Caption;
  int X = 0, Y = 0, Width = 0, Height = 0;  // client coordinates
};

// The main window has a system menu and a minimise box; every other window only a caption.
enum class FrameStyle { Main, Child };

class TWindow {
 public:
  virtual ~TWindow() = default;
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  // --- Layout, fixed at construction.
  [[nodiscard]] const std::string& Title() const { return title_; }
  [[nodiscard]] FrameStyle Style() const { return style_; }
  [[nodiscard]] const MenuBar& Menu() const { return menu_; }
  [[nodiscard]] const std::vector<ButtonLayout>& Buttons() const { return buttons_; }
  [[nodiscard]] TWindow* Owner() const { return owner_; }
  [[nodiscard]] Canvas& Surface() { return canvas_; }
  [[nodiscard]] const Canvas& Surface() const { return canvas_; }

  // --- Menu items: present in this window's menu, and greyed or enabled.
  [[nodiscard]] bool HasMenuItem(CommandId id) const;
  [[nodiscard]] bool MenuItemEnabled(CommandId id) const;
  // Greys or enables an item; an item the menu lacks is ignored.
  void SetMenuItemEnabled(CommandId id, bool enabled);
  // The text an item shows: its menu's text unless the program gave it another one (the
  // Undo item names the change it takes back).
  [[nodiscard]] std::string MenuItemText(CommandId id) const;
  void SetMenuItemText(CommandId id, std::string text);
  // A check item's mark: "Show What Chance Gives" follows the shared `ShowChance`, "Show a
  // Fair Machine's History" whether the program shows one.
  [[nodiscard]] bool MenuItemChecked(CommandId id) const;

  // --- Events. A button's command goes to its window; a menu command (if the item is
  // enabled) to the active window; both end in the shared table.
  void Command(CommandId id);
  virtual void LeftButtonDown(int x, int y);
  // Runs one of the redraw commands (IsRedrawCommand) as an immediate pass on this window;
  // over a picture that is current (PictureCurrent) it draws nothing, since every pixel it
  // would draw is already there.
  void RunInternal(CommandId command);

  // --- Painting.
  // A paint pass: `erase` when the window is shown or uncovered; after RepaintClient it is a
  // Repaint pass clipped to (3, 3)-(637, 394) without erasing. A pass asked for while the
  // canvas still holds the whole picture of the window as it is now (nothing it is drawn
  // from has changed since: see PictureInputs) draws nothing, since every pixel is already
  // right; so does a window uncovered unchanged. A canvas whose drawing is traced always draws.
  void PaintPass(PassKind kind, bool erase);
  // Whether the canvas holds the whole picture of the window as it is now.
  [[nodiscard]] bool PictureCurrent() const;
  // The next pass draws whatever it is asked, as a window's first pass does (for benchmarks
  // that time a paint of a window that has not changed).
  void ForgetPicture() {
    shown_.reset();
    PictureForgotten();
  }
  // Asks for a clipped repaint when the event loop is idle; several requests merge into one.
  void RepaintClient();
  [[nodiscard]] bool RepaintPending() const { return repaintPending_; }
  // True when the last paint drew without a simulated figure it asked for (not waiting); the
  // host repaints once the simulation cache has finished one. The chance overlay of the
  // analysis windows is covered by `ShowChance` instead.
  [[nodiscard]] virtual bool AwaitsSimulation() const { return false; }

 protected:
  // Shows the row's title and menu and makes its view the `ViewState`.
  TWindow(TAnalyzerApp& app, TWindow* owner, const WindowRow& row);
  void AddButton(CommandId id, std::string caption, int x, int y, int width, int height);
  // The row under the windows that study one number: `downCaption` (Number DOWN or DN),
  // Number UP, and the window's Exit (`exit`).
  void AddNumberButtons(std::string downCaption, CommandId exit);

  // A paint and the immediate operations only draw. A click that takes effect at the next
  // pass (a number picked on a chart, a number toggled in the entry grid) is applied in
  // these steps, which run just before the pass draws.
  virtual void BeforePaint() {}
  virtual void BeforeImmediate(CommandId /*operation*/) {}
  // ForgetPicture was called: a part of the picture kept to draw over must be drawn whole too.
  virtual void PictureForgotten() {}

  virtual void Paint(Painter& painter) = 0;
  // True for a window whose picture depends on nothing that changes (the main window's logo).
  [[nodiscard]] virtual bool PictureNeverChanges() const { return false; }
  // The immediate operations; each class overrides only the one it was written for.
  virtual void DrawCalendarMonth(Painter&) {}
  virtual void DrawPatternField(Painter&) {}
  virtual void DrawSkipTable(Painter&) {}
  virtual void UpdateEntrySlots(Painter&) {}
  // A command this class handles before the shared table (the entry window's Save); true if handled.
  virtual bool OwnCommand(CommandId) { return false; }
  // Runs on a date window when its sub-window has closed with ExitToDateWindow, before it repaints.
  virtual void ControlReturned() {}

  TAnalyzerApp& app_;

 private:
  friend class TAnalyzerApp;
  void SharedCommand(CommandId id);
  void OpenAnalysisWindow(const WindowRow& row);
  void EnableMainMenu(TWindow& main, bool enabled);
  void OpenSubWindow();
  void ExitToMain();
  // The File menu (ResultsFiles.cpp): a file chooser, then the preview or the export.
  void ImportChosenFile();
  void ExportToChosenFile();
  void ExitToDateWindow();
  void Navigate(CommandId id);
  void ChangeTestedNumber(int number);
  void ToggleChance();
  void ToggleFairMachine();
  // The row's title, and what it stands over while a fair machine's history is shown.
  [[nodiscard]] std::string TitleFor(std::string_view rowTitle) const;

  std::string title_;
  FrameStyle style_;
  const MenuBar& menu_;
  std::vector<ButtonLayout> buttons_;
  TWindow* owner_ = nullptr;
  std::string rowTitle_;
  // Item i of menu_.SortedIds is enabled: a flat copy per window, not a tree built at each open.
  std::vector<char> menuEnabled_;
  [[nodiscard]] std::ptrdiff_t MenuItemIndex(CommandId id) const;  // -1 when the menu lacks it
  std::map<CommandId, std::string> menuText_;
  Canvas canvas_;
  bool repaintPending_ = false;

  // What a window's picture is drawn from: the history (every change gives it a new version,
  // the fair machine's twin has versions of its own), the shared selection, the simulated
  // figures finished so far, the random set, and the window's own state, which only its
  // commands, clicks and the return of control from a sub-window change.
  struct PictureInputs {
    std::uint64_t HistoryVersion = 0;
    SelectionState Selection;
    int SimulationsFinished = 0;
    RandomState Random;
    std::uint64_t OwnChanges = 0;
    friend bool operator==(const PictureInputs&, const PictureInputs&) = default;
  };
  [[nodiscard]] PictureInputs CurrentInputs() const;
  // Whether the canvas holds a whole picture of the window, whatever it was drawn from:
  // nothing but the window's own passes drew on it since.
  [[nodiscard]] bool HoldsAWholePicture() const;
  void DrawPass(PassKind kind, bool erase);
  // Draws one of the redraw commands' operations in an immediate pass.
  void DrawImmediate(CommandId command);
  // Draws an immediate operation that was left out over the window's current picture, and
  // tells the program when it changed a pixel (TAnalyzerApp::CheckKeptPictures).
  void CheckKeptImmediate(CommandId command);
  // Draws a pass that was not needed and tells the program when its pixels differ from those
  // kept (TAnalyzerApp::CheckKeptPictures).
  void CheckKeptPicture(PassKind kind, bool erase);
  void OwnStateChanged() { ++ownChanges_; }
  // What the whole picture on the canvas was drawn from; none when the canvas may not hold
  // one (never painted whole, or drawn on since by an immediate pass or an unerased pass).
  std::optional<PictureInputs> shown_;
  std::uint64_t drawingsAfterPass_ = 0;  // the canvas's Drawings() when the window's last pass ended
  std::uint64_t ownChanges_ = 0;
};

}  // namespace kelvask
