#pragma once
// `TPatternsWindow`: the field of the last 208 draws by number, one column per draw and one
// row per number, the indicated number's marks yellow and all others purple. A click on a
// row indicates its number and redraws the field at once (`RedrawPatternField`).

#include "analyses/PatternField.h"
#include "shell/Window.h"

namespace kelvask {

class TPatternsWindow final : public TWindow {
 public:
  TPatternsWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

  // Keeps a click in the field for the next pass, then redraws the field at once; x is not used.
  void LeftButtonDown(int x, int y) override;
  // The y of a click still to be applied, or kNoPatternClick.
  [[nodiscard]] int PatternClickY() const { return patternClickY_; }

 protected:
  void BeforePaint() override { ApplyClick(); }
  void BeforeImmediate(CommandId operation) override;
  void Paint(Painter& painter) override;
  // The indicated number and every mark of the field, in an immediate pass of its own.
  void DrawPatternField(Painter& painter) override;

 private:
  // A click still waiting indicates its number, once.
  void ApplyClick();

  int patternClickY_ = kNoPatternClick;
};

}  // namespace kelvask
