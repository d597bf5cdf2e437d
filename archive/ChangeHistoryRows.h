#pragma once
// The rows of the Change History window: one line per change, newest first, each column cut
// with "..." to the width it has on the canvas, so that a long file name never runs into the
// next column or off the window.

#include <string>
#include <vector>

#include "history/ChangeJournal.h"

namespace kelvask {

struct ChangeHistoryColumns {
  static constexpr int Number = 46;    // right end of the change number
  static constexpr int Time = 58;      // "1997-02-17 03:10"
  static constexpr int Program = 186;  // "kelvask-tool"
  static constexpr int What = 284;     // the change and the draws it touched
  static constexpr int Right = 628;
};

struct ChangeHistoryRow {
  std::string Number, Time, Program, What;
};

[[nodiscard]] std::vector<ChangeHistoryRow> ChangeHistoryRows(const std::vector<ChangeEntry>& newestFirst);
// `text` cut from the end and marked "..." until it is at most `width` pixels wide.
[[nodiscard]] std::string FittedText(std::string text, int width);

}  // namespace kelvask
