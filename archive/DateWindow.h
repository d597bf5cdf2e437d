#pragma once
// `TDateWindow`: what the three date windows share: the calendar frame (`DrawCalendarFrame`,
// their paint) and the month of the selected draw (`DrawCalendarMonth`, an immediate pass
// that the navigation commands run through `RedrawCalendar`). Each date window adds its
// constructor, its prompt and the numbers it shows beside the calendar.

#include <string>
#include <tuple>

#include "archive/CalendarFigures.h"
#include "charts/KeptFigures.h"
#include "history/DrawRecord.h"
#include "shell/Window.h"

namespace kelvask {

struct DatePrompt {
  int X = 0, Y = 0;
  std::string Text;  // drawn with its full length
};

class TDateWindow : public TWindow {
 protected:
  TDateWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row, DatePrompt prompt);

  // The buttons of the date windows: `viewCaption` (`OpenSubWindow`) over Exit, and the moves
  // to the left: all six, or without "First Entered Draw" (the entry-date window).
  void AddViewAndNavigationButtons(std::string viewCaption, bool firstDrawButton = true);

  // The paint of every date window: the frame, then the month in a surface of its own.
  void Paint(Painter& painter) override;
  void DrawCalendarMonth(Painter& painter) override;
  // The five numbers of the selected draw (all 0 for a draw not yet entered).
  [[nodiscard]] virtual DrawRecord ShownNumbers() const;

 private:
  void DrawCalendarFrame(Painter& painter) const;

  DatePrompt prompt_;
  // The month's texts depend on nothing but the selected draw and the numbers shown beside it.
  KeptFigures<std::tuple<int, DrawRecord>, CalendarMonthFigures> month_;
};

}  // namespace kelvask
