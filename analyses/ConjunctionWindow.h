#pragma once
// `TConjunctionWindow`: how often every number was drawn together with the tested number.
// A left click over a number or its bar selects that number; the click is stored and every
// later paint applies it (`BeforePaint`).

#include "analyses/ConjunctionFigures.h"
#include "analyses/RecentChance.h"
#include "charts/KeptFigures.h"
#include "shell/Window.h"

namespace kelvask {

class TConjunctionWindow final : public TWindow {
 public:
  TConjunctionWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

  void LeftButtonDown(int x, int y) override;

  // No click pending.
  static constexpr int kNoClick = 1000;
  // The x of the last accepted click, or kNoClick.
  [[nodiscard]] int ConjunctionClickX() const { return clickX_; }

 protected:
  void BeforePaint() override;
  void Paint(Painter& painter) override;

 private:
  int clickX_ = kNoClick;
  KeptFigures<FiguresKey<int, int>, ConjunctionPicture> figures_;  // by history, window and tested number
  // What chance gives: by the same and by the simulations finished, so that a range still
  // being simulated at one paint is taken at the first paint after it is in.
  KeptFigures<FiguresKey<int, int, int>, ConjunctionReference> chance_;
};

}  // namespace kelvask
