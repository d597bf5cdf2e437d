#pragma once
// What chance gives, drawn into the recent-draws views when "Show What Chance Gives" is on.
// Each function draws in its view's free space only: reference lines are drawn before the
// view's bars (call them first), texts stand where the view draws nothing. A simulated range
// that is not ready yet is left out (its caption says "...") and comes with a later paint.

#include <optional>
#include <string>
#include <vector>

#include "analyses/ConjunctionFigures.h"
#include "analyses/FrequencyFigures.h"
#include "analyses/OverdueFigures.h"
#include "analyses/RecentChance.h"
#include "history/DrawHistory.h"
#include "shell/Canvas.h"

namespace kelvask {

// A text of a reference laid out once, and the colour taken before it when it changes.
struct PlacedChanceText {
  Point At;
  std::string Text;
  std::optional<Colour> Ink;
};

// Band lines and the caption, before the bars. The conjunction and overdue views keep their
// reference (RecentChance.h) between paints and give it; its simulated range may be missing.
void DrawFrequencyChance(Painter& painter, const DrawHistory& history, int drawsToTest, const FrequencyScale& scale);
void DrawConjunctionChance(Painter& painter, const ConjunctionReference& ref, const ConjunctionScale& scale);
// The overdue view's reference lines and caption, laid out once for a reference and the
// scores it is drawn over (the window keeps them between paints).
struct OverdueChancePicture {
  struct Line {
    int Y;
    Colour Ink;
  };
  std::vector<Line> Lines;
  std::vector<PlacedChanceText> Caption;
};
[[nodiscard]] OverdueChancePicture OverdueChancePictureOf(const OverdueReference& ref, const OverdueScores& scores);
void DrawOverdueChance(Painter& painter, const OverdueChancePicture& picture);
// The p of each window's slope in the gap before "Freq=", where it fits, and the caption;
// laid out once for a history and number (the window keeps them between paints).
struct RegressionChancePicture {
  struct Row {
    Colour Ink;
    std::optional<PlacedChanceText> P;  // none when it does not fit the gap
  };
  std::vector<Row> Rows;  // windows 1..5
  std::vector<PlacedChanceText> Caption;
};
[[nodiscard]] RegressionChancePicture RegressionChancePictureOf(const DrawHistory& history, int number);
void DrawRegressionChance(Painter& painter, const RegressionChancePicture& picture);
// The runs test's verdict above the field; redrawn with the field.
void DrawPatternsChance(Painter& painter, const DrawHistory& history, int number);
// Expected counts beside and below the table and the pooled test, laid out once for a
// history, window and number (a window keeps them between paints); redrawn with the table.
struct SkippingChancePicture {
  std::vector<PlacedChanceText> Texts;
};
[[nodiscard]] SkippingChancePicture SkippingChancePictureOf(const DrawHistory& history, int drawsToTest, int number);
void DrawSkippingChance(Painter& painter, const SkippingChancePicture& picture);
// The chance of 0..5 matches for one set, below the first box.
void DrawRandomChance(Painter& painter);

}  // namespace kelvask
