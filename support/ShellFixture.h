#pragma once
// A running program on the headless host, for window tests and benchmarks: over a store of its
// own (the built-in history unless a test names another) or over a store the caller keeps,
// such as the history database.

#include <optional>

#include "app/catalog/WindowCatalog.h"
#include "archive/EntrySlots.h"
#include "shell/AnalyzerApp.h"
#include "shell/HeadlessHost.h"

namespace kelvask {

// The time of day every fixture's program reads unless it is given another.
inline constexpr TimeOfDay kFixtureTime{10, 5, 30, 25};

struct ShellFixture {
  explicit ShellFixture(DrawHistory history = DrawHistory::Builtin(), TimeOfDay now = kFixtureTime)
      : ownStore(std::in_place, std::move(history)), store(*ownStore), app(store, host, catalog, [now] { return now; }) {
    host.Attach(app);
    app.Start();
  }
  explicit ShellFixture(HistoryStore& historyStore, TimeOfDay now = kFixtureTime)
      : store(historyStore), app(store, host, catalog, [now] { return now; }) {
    host.Attach(app);
    app.Start();
  }
  TWindow& Main() { return *app.MainWindow(); }
  TWindow& Active() { return app.ActiveWindow(); }
  // Presses a main-window button and returns the window it opened.
  TWindow& OpenFromMain(CommandId button) {
    host.ClickButton(Main(), button);
    return Active();
  }

  std::optional<HistoryStore> ownStore;  // empty over a store the caller keeps
  HistoryStore& store;
  HeadlessHost host;
  WindowCatalog catalog;
  TAnalyzerApp app;
};

// Clicks the numbers into the open entry window (each click toggles one) and presses Save.
inline void EnterAndSave(ShellFixture& s, std::initializer_list<int> numbers) {
  TWindow& entry = s.Active();
  for (int n : numbers) {
    const EntryBox cell = EntryCellFrame(n);
    s.host.LeftClick(entry, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
  }
  s.host.ClickButton(entry, CommandId::SaveNewData);
}

}  // namespace kelvask
