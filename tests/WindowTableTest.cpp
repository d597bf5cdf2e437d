// The window table decides what a window is: a window added with a row of its own behaves as
// the others do, whatever number its view has.

#include "shell/WindowTable.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/catalog/WindowCatalog.h"
#include "shell/AnalyzerApp.h"
#include "shell/HeadlessHost.h"

namespace kelvask {
namespace {

// A further analysis window: an Exit button and an empty chart.
class TExtraWindow final : public TWindow {
 public:
  TExtraWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row) : TWindow(app, &owner, row) {
    AddButton(CommandId::Exit, "Exit", 7, 395, 625, 40);
  }

 protected:
  void Paint(Painter&) override {}
};

std::unique_ptr<TWindow> MakeExtra(TAnalyzerApp& app, TWindow& owner, const WindowRow& row) {
  return std::make_unique<TExtraWindow>(app, owner, row);
}

constexpr View kExtraView = static_cast<View>(40);  // past every view the program has
constexpr CommandId kOpenExtra = static_cast<CommandId>(1040);

// The program's rows and one more, opened from the main window.
struct ExtendedTable {
  ExtendedTable() {
    const WindowCatalog program;
    rows.assign(program.Rows().begin(), program.Rows().end());
    rows.push_back(WindowRow{kExtraView, View::Main, kOpenExtra, {"Extra", 10, 10, 100, 30}, "Extra Analyzer",
                             "menu1", CommandId::None, CommandId::FrequencyHelp, "extra", &MakeExtra});
  }
  std::vector<WindowRow> rows;
};

TEST(WindowTable, AWindowWithARowOfItsOwnOpensAndExitsLikeTheOthers) {
  ExtendedTable extended;
  const WindowTable table(extended.rows);
  EXPECT_FALSE(table.IsSubWindow(kExtraView)) << "opened from the main window";
  EXPECT_EQ(table.Depth(kExtraView), 2);

  HistoryStore store(DrawHistory::Builtin());
  HeadlessHost host;
  TAnalyzerApp app(store, host, table, [] { return TimeOfDay{12, 0, 0, 0}; });
  host.Attach(app);
  app.Start();
  host.ClickButton(*app.MainWindow(), kOpenExtra);
  ASSERT_EQ(app.Windows().size(), 2u);
  EXPECT_EQ(app.ActiveWindow().Title(), "Extra Analyzer");
  EXPECT_EQ(app.State.ViewState, kExtraView);
  EXPECT_FALSE(app.MainWindow()->MenuItemEnabled(CommandId::About));
  host.ClickButton(app.ActiveWindow(), CommandId::Exit);
  EXPECT_EQ(app.State.ViewState, View::Main);
  EXPECT_EQ(app.Windows().size(), 1u);
  EXPECT_TRUE(app.MainWindow()->MenuItemEnabled(CommandId::About));
}

TEST(WindowTable, PathsLeadFromTheMainWindowThroughTheOpeners) {
  const WindowCatalog table;
  EXPECT_TRUE(table.PathTo(View::Main).empty());
  EXPECT_EQ(table.PathTo(View::Skipping), std::vector<CommandId>{CommandId::OpenSkipping});
  EXPECT_EQ(table.PathTo(View::TrendGraph),
            (std::vector<CommandId>{CommandId::OpenTrendDate, CommandId::OpenSubWindow}));
  EXPECT_TRUE(table.IsSubWindow(View::Entry));
  EXPECT_FALSE(table.IsSubWindow(View::EntryDate));
  EXPECT_EQ(table.OpenedBy(View::ChartDate, CommandId::OpenSubWindow), &table.Row(View::FreqChart));
  EXPECT_EQ(table.OpenedBy(View::Frequency, CommandId::OpenSubWindow), nullptr);
}

}  // namespace
}  // namespace kelvask
