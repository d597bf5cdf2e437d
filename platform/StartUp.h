#pragma once
// What the desktop program checks while it starts, so that every failure to start says why
// in one line instead of ending silently or in Qt's abort.

#include "history/StoredHistory.h"

namespace kelvask {

class Host;
class TAnalyzerApp;

// The history as the desktop opens it: a commit waits for another program's lock only
// briefly (it waits in the thread that paints), 300 ms unless KELVASK_LOCK_WAIT_MS gives
// another wait in milliseconds (0 to 60000).
[[nodiscard]] HistoryOptions DesktopHistoryOptions();

// The main window's first picture shows nothing of the history, so the desktop opens it
// after that picture (OpenDefaultHistoryOnFirstUse); a command given sooner opens it first.
// This finishes the opening unless a command did, names the newest change in the Edit menu,
// and says what went wrong with the file: one line on standard error and a message over the
// main window. A Problem the history had before (no place for it) was said at start.
void FinishOpeningHistory(StoredHistory& history, TAnalyzerApp& app, Host& host);
// The line on standard error for a history that cannot be used.
void SayHistoryProblem(const StoredHistory& history);

// Watches Qt's messages while the application object connects to the display. When Qt
// cannot reach one (it would abort), prints one line naming the display and ends the
// program with exit code 1; messages of a start that succeeds are passed on when it ends.
class DisplayWatch final {
 public:
  DisplayWatch();
  ~DisplayWatch();
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;
};

}  // namespace kelvask
