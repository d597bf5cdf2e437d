#pragma once
// `TEntryDateWindow`: the calendar that picks the draw to enter or correct.

#include "shell/MainWindow.h"

namespace kelvask {

class TEntryDateWindow final : public TMainWindow {
 public:
  TEntryDateWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title);

 protected:
  void Paint(Canvas& canvas) override;
};

}  // namespace kelvask
