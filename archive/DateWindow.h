#pragma once
// `TDateWindow`: what the three date windows share: the calendar frame (`DrawCalendarFrame`,
// their paint) and the month of the selected draw (`DrawCalendarMonth`, an immediate pass
// that the navigation commands run through `RedrawCalendar`). Each date window adds its
// constructor, its prompt and the numbers it shows beside the calendar.

#include <cstdint>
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
  void PictureForgotten() override { monthKept_ = false; }
  // The five numbers of the selected draw (all 0 for a draw not yet entered).
  [[nodiscard]] virtual DrawRecord ShownNumbers() const;

 private:
  void DrawCalendarFrame(Painter& painter) const;
  // The month of the selected draw: every part, or with `overMonthShown` only the parts that
  // differ from the month the canvas still shows, if it shows one (MonthOnCanvas).
  void DrawMonth(Painter& painter, bool overMonthShown);
  // The month's parts: all of them, or over `shown` (the month the canvas holds) only those
  // that differ from it. No part's pixels overlap another's, so either way the canvas ends
  // as a drawing of every part leaves it.
  static void DrawMonthParts(Painter& painter, const CalendarMonthFigures& month, const CalendarMonthFigures* shown);
  // The month still on the canvas as drawn last, when nothing drew on the canvas since that
  // pass but the one now drawing; none while a trace records every primitive.
  [[nodiscard]] const CalendarMonthFigures* MonthOnCanvas() const;

  DatePrompt prompt_;
  // The month's texts depend on nothing but the selected draw and the numbers shown beside it.
  KeptFigures<std::tuple<int, DrawRecord>, CalendarMonthFigures> month_;
  // What the last month drawn left on the canvas, and the canvas's count of drawings then;
  // kept as long as the canvas may still show it.
  CalendarMonthFigures monthDrawn_;
  std::tuple<int, DrawRecord> monthDrawnKey_{-1, {}};  // the draw and numbers it shows
  std::uint64_t drawingsWithMonth_ = 0;
  bool monthKept_ = false;
};

}  // namespace kelvask
