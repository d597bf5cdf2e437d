#pragma once
// `TEntryWindow`: entering a new draw or correcting one of the last 208. A click on the 5 x 7
// grid toggles a number in the five slots at once (`RedrawEntrySlots`); "Save New Data and
// Exit" commits the draw through the history store and returns to
// the entry-date window only once the draw is stored; a refused commit is explained in a
// message box and the window keeps what was entered.

#include <optional>

#include "archive/EntrySlots.h"
#include "shell/Window.h"

namespace kelvask {

class TEntryWindow final : public TWindow {
 public:
  TEntryWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

  void LeftButtonDown(int x, int y) override;
  [[nodiscard]] const EntrySlots& Slots() const { return slots_; }

 protected:
  void BeforePaint() override;
  void BeforeImmediate(CommandId operation) override;
  void Paint(Painter& painter) override;
  void UpdateEntrySlots(Painter& painter) override;
  bool OwnCommand(CommandId id) override;

 private:
  void Save();

  EntrySlots slots_{};
  int clickX_ = 0;  // 1000 once a paint has run: no click pending
  int clickY_ = 0;
  std::optional<int> deselected_;  // the number the last toggle took out, its frame to erase
};

}  // namespace kelvask
