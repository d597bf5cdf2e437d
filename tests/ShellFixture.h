#pragma once
// A running program on the headless host over the built-in history, for window tests.

#include "app/catalog/WindowCatalog.h"
#include "shell/AnalyzerApp.h"
#include "shell/HeadlessHost.h"

namespace kelvask {

struct ShellFixture {
  explicit ShellFixture(DrawHistory history = DrawHistory::Builtin())
      : store(std::move(history)), app(store, host, catalog, [] { return TimeOfDay{10, 5, 30, 25}; }) {
    host.Attach(app);
    app.Start();
  }
  TMainWindow& Main() { return *app.MainWindow(); }
  TMainWindow& Active() { return app.ActiveWindow(); }
  // Presses a main-window button and returns the window it opened.
  TMainWindow& OpenFromMain(int button) {
    host.ClickButton(Main(), button);
    return Active();
  }

  HistoryStore store;
  HeadlessHost host;
  WindowCatalog catalog;
  TAnalyzerApp app;
};

}  // namespace kelvask
