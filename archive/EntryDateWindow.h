#pragma once
// `TEntryDateWindow`: the calendar that picks the draw to enter or correct: one of the last
// 208 draws (`Recent` rows 1..208) or the draw still to be entered (row 209).

#include "archive/DateWindow.h"

namespace kelvask {

class TEntryDateWindow final : public TDateWindow {
 public:
  TEntryDateWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

 protected:
  [[nodiscard]] DrawRecord ShownNumbers() const override;
  // The entry window may have appended a draw: the rows are reckoned afresh from the history.
  void ControlReturned() override;
};

}  // namespace kelvask
