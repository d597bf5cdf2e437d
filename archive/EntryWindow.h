#pragma once
// `TEntryWindow`: entering a new draw or correcting one of the last 208.

#include "shell/MainWindow.h"

namespace kelvask {

class TEntryWindow final : public TMainWindow {
 public:
  TEntryWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title);

 protected:
  void Paint(Canvas& canvas) override;
};

}  // namespace kelvask
