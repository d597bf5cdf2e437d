// The desktop import on the headless host over the history database: the File menu's chooser,
// the preview listing what would change, "Import" storing it in one step and "Cancel" nothing;
// every refusal explained in a box with the history as it was.

#include "archive/ImportPreviewWindow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "history/StoredHistory.h"
#include "support/ResultShapes.h"
#include "support/ShellFixture.h"
#include "tests/TempFolder.h"

namespace kelvask {
namespace {

namespace fs = std::filesystem;

class ImportPreviewTest : public TempFolderTest {
 protected:
  ImportPreviewTest() : TempFolderTest("kelvask-preview-") {}
  void SetUp() override {
    TempFolderTest::SetUp();
    stored = OpenStoredHistory((root / "history.sqlite").string());
    ASSERT_EQ(stored.Problem, "");
    shell.emplace(*stored.Store);
    shell->host.Chooser = [this](FileChoice choice) {
      chosen.push_back(choice);
      return answer;
    };
  }
  // Writes `text` as the file the chooser answers with.
  void Answer(const std::string& text) {
    answer = (root / "results.csv").string();
    std::ofstream(answer, std::ios::binary) << text;
  }
  TWindow& ChooseImport() {
    shell->host.ChooseMenuItem(shell->Main(), CommandId::ImportResults);
    return shell->Active();
  }
  // Starts the program again over the same file, scribbled over so that it cannot be read:
  // the program shows the built-in draws and must never treat them as the stored history.
  void RestartOverAnUnreadableFile() {
    const std::string database = (root / "history.sqlite").string();
    shell.reset();
    stored = {};
    std::ofstream(database, std::ios::binary | std::ios::trunc) << "scribbled over\n";
    stored = OpenStoredHistory(database);
    ASSERT_NE(stored.Problem, "");
    shell.emplace(*stored.Store);
    shell->host.Chooser = [this](FileChoice choice) {
      chosen.push_back(choice);
      return answer;
    };
  }
  std::string Pixels() const {
    const Canvas& canvas = shell->app.ActiveWindow().Surface();
    std::string all;
    for (int y = 0; y < 440; ++y)
      for (int x = 0; x < 640; ++x) all += static_cast<char>(canvas.Pixel(x, y).R ^ canvas.Pixel(x, y).B);
    return all;
  }

  StoredHistory stored;
  std::optional<ShellFixture> shell;
  std::string answer;
  std::vector<FileChoice> chosen;
};

// Three new draws after the built-in ones and a correction of the newest, newest first.
std::string NewResults() {
  std::vector<ResultRow> rows = {{454, DrawRecord{{8, 15, 16, 23, 26}}},
                                 {455, DrawRecord{{3, 9, 14, 27, 31}}},
                                 {456, DrawRecord{{2, 9, 14, 30, 31}}},
                                 {457, DrawRecord{{4, 11, 19, 27, 33}}}};
  return ResultShapes()[3].Write(rows);  // "Draw Date,Winning Numbers,Jackpot", newest first
}

std::vector<std::string> Texts(const std::vector<PreviewLine>& lines) {
  std::vector<std::string> texts;
  for (const auto& line : lines) texts.push_back(line.Text);
  return texts;
}

TEST_F(ImportPreviewTest, ThePreviewShowsWhatWouldChangeAndImportStoresIt) {
  Answer(NewResults());
  TWindow& preview = ChooseImport();
  EXPECT_EQ(chosen, std::vector<FileChoice>{FileChoice::OpenResults});
  ASSERT_EQ(shell->app.State.ViewState, View::ImportPreview);
  EXPECT_EQ(preview.Title(), "Import Results");
  ASSERT_EQ(preview.Buttons().size(), 2u);
  EXPECT_EQ(preview.Buttons()[0].Caption, "Import");
  EXPECT_EQ(preview.Buttons()[1].Caption, "Cancel");
  EXPECT_FALSE(shell->Main().MenuItemEnabled(CommandId::ImportResults));  // the main menu is grey meanwhile
  EXPECT_EQ(Texts(ImportPreviewLines(shell->app.Import, 612)),
            (std::vector<std::string>{
                "read 3 columns: date (MM/DD/YYYY), numbers (one field, dashes), ignored (Jackpot); a header",
                "      line, fields separated by commas",
                "new draws: 3 (Wednesday February 19, 1997 to Monday February 24, 1997)",
                "corrections: 1",
                "  draw 454 (Monday February 17, 1997), line 5: 8 15 16 23 25 -> 8 15 16 23 26",
                "unchanged: 0",
                "refused lines: 0",
                "\"Import\" stores these changes in one step; \"Cancel\" leaves the history as it is.",
            }));
  EXPECT_EQ(shell->app.History().TotalDraws(), 455);  // nothing has changed yet
  shell->host.ChooseMenuItem(preview, CommandId::ImportPreviewHelp);  // its own Help, as every window has
  ASSERT_EQ(shell->host.Boxes().size(), 1u);
  EXPECT_EQ(shell->host.Boxes()[0].Caption, "Import Results Help");
  EXPECT_EQ(shell->host.Boxes()[0].Owner, &preview);

  shell->host.ClickButton(preview, CommandId::ConfirmImport);
  EXPECT_EQ(shell->app.State.ViewState, View::Main);
  EXPECT_EQ(shell->app.Windows().size(), 1u);
  EXPECT_TRUE(shell->Main().MenuItemEnabled(CommandId::ImportResults));
  EXPECT_EQ(shell->host.Boxes().size(), 1u);  // no box: the main window shows the new history
  EXPECT_EQ(shell->app.History().TotalDraws(), 458);
  EXPECT_EQ(shell->app.History().Archive(454), (DrawRecord{{8, 15, 16, 23, 26}}));
  // One entry of the change journal, which undo takes back as a whole.
  const auto change = shell->store.NewestChange();
  ASSERT_TRUE(change.has_value());
  EXPECT_EQ(change->Kind, ChangeKind::Import);
  EXPECT_EQ(change->Source, answer);
  EXPECT_EQ(change->DrawsTouched, 4);
  // On disk, for the next start, and every window opened from now on reads the new history.
  EXPECT_EQ(OpenStoredHistory((root / "history.sqlite").string()).Store->History().TotalDraws(), 458);
  shell->host.ClickButton(shell->Main(), CommandId::OpenEntryDate);
  EXPECT_EQ(shell->app.State.SelectedDraw, 457);
}

TEST_F(ImportPreviewTest, CancelAndACancelledChooserChangeNothing) {
  ChooseImport();  // no file chosen
  EXPECT_EQ(shell->app.State.ViewState, View::Main);
  Answer(NewResults());
  TWindow& preview = ChooseImport();
  shell->host.ClickButton(preview, CommandId::Exit);
  EXPECT_EQ(shell->app.State.ViewState, View::Main);
  EXPECT_EQ(shell->app.History().TotalDraws(), 455);
  EXPECT_EQ(OpenStoredHistory((root / "history.sqlite").string()).Store->History().TotalDraws(), 455);
}

TEST_F(ImportPreviewTest, EveryRefusedLineIsListedAPageAtATimeAndNothingIsImported) {
  std::string text = "Date,Numbers\n";
  for (int i = 0; i < 30; ++i) text += "1997-02-18,1 2 3 4 " + std::to_string(5 + i) + "\n";  // a Tuesday
  Answer(text);
  auto& preview = dynamic_cast<TImportPreviewWindow&>(ChooseImport());
  const auto lines = Texts(ImportPreviewLines(shell->app.Import, 612));
  EXPECT_EQ(lines[2], "refused lines: 30; nothing would be imported");
  EXPECT_EQ(lines[3], "Refused lines; mend them and import the file again:");
  EXPECT_TRUE(lines[4].starts_with("  line 2: Tuesday February 18, 1997 is not a draw day;")) << lines[4];
  EXPECT_EQ(preview.Pages(), 4);  // every line of 30 refused ones, and their wrapped ends
  ASSERT_EQ(preview.Buttons().size(), 4u);
  const std::string first = Pixels();
  shell->host.ClickButton(preview, CommandId::PreviewPageOn);
  EXPECT_EQ(preview.Page(), 1);
  EXPECT_NE(Pixels(), first);
  shell->host.ClickButton(preview, CommandId::PreviewPageBack);
  shell->host.ClickButton(preview, CommandId::PreviewPageBack);
  EXPECT_EQ(preview.Page(), 0);
  EXPECT_EQ(Pixels(), first);

  shell->host.ClickButton(preview, CommandId::ConfirmImport);
  ASSERT_EQ(shell->host.Boxes().size(), 1u);
  EXPECT_EQ(shell->host.Boxes()[0].Caption, "Results Not Imported");
  EXPECT_EQ(shell->host.Boxes()[0].Text,
            "Nothing can be imported: 30 lines of results.csv are refused.\n\nMend them and choose Import Results\u2026 "
            "again.");
  EXPECT_EQ(shell->app.State.ViewState, View::ImportPreview);
  EXPECT_EQ(shell->app.History().TotalDraws(), 455);
}

TEST_F(ImportPreviewTest, OneRefusedLineIsToldInTheSingular) {
  Answer("Date,Numbers\n1997-02-18,1 2 3 4 5\n");
  TWindow& preview = ChooseImport();
  shell->host.ClickButton(preview, CommandId::ConfirmImport);
  ASSERT_EQ(shell->host.Boxes().size(), 1u);
  EXPECT_EQ(shell->host.Boxes()[0].Text,
            "Nothing can be imported: 1 line of results.csv is refused.\n\nMend it and choose Import Results\u2026 "
            "again.");
}

TEST_F(ImportPreviewTest, AFileThatCannotBeReadOrAHistoryChangedMeanwhileIsExplained) {
  fs::create_directory(root / "folder.csv");
  answer = (root / "folder.csv").string();
  ChooseImport();
  EXPECT_EQ(shell->app.State.ViewState, View::Main);
  ASSERT_EQ(shell->host.Boxes().size(), 1u);
  EXPECT_EQ(shell->host.Boxes()[0].Text, answer + " is a folder, not a file of results.\nNothing was imported.");

  Answer(NewResults());
  TWindow& preview = ChooseImport();
  ASSERT_TRUE(shell->store.CommitDraw(209, DrawRecord{{1, 2, 3, 4, 5}}).Stored);  // another writer, meanwhile
  shell->host.ClickButton(preview, CommandId::ConfirmImport);
  ASSERT_EQ(shell->host.Boxes().size(), 2u);
  EXPECT_EQ(shell->host.Boxes()[1].Text,
            "The history has changed since results.csv was checked.\n\nChoose Import Results\u2026 again to see what "
            "the file changes now.");
  EXPECT_EQ(shell->app.History().Archive(455), (DrawRecord{{1, 2, 3, 4, 5}}));
  EXPECT_EQ(shell->app.History().TotalDraws(), 456);
}

TEST_F(ImportPreviewTest, ExportWritesTheHistoryToTheChosenFile) {
  answer = (root / "export.csv").string();
  shell->host.ChooseMenuItem(shell->Main(), CommandId::ExportResults);
  EXPECT_EQ(chosen, std::vector<FileChoice>{FileChoice::SaveResults});
  std::ostringstream expected;
  WriteDrawCsv(shell->app.History().Archive(), expected);
  std::ifstream in(answer, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), expected.str());
  ASSERT_EQ(shell->host.Boxes().size(), 1u);
  EXPECT_EQ(shell->host.Boxes()[0].Text, "Exported 455 draws to " + answer + ".");
}

// Another program's change before the file is chosen is taken in first, so the preview is
// checked against the stored history; one made while the preview is open refuses the Import.
TEST_F(ImportPreviewTest, ChangesByAnotherProgramAreTakenInBeforeTheCheckAndRefuseALateImport) {
  auto tool = OpenStoredHistory((root / "history.sqlite").string());
  ASSERT_TRUE(tool.Store->CommitDraw(209, DrawRecord{{1, 2, 3, 4, 5}}).Stored);  // draw 455
  Answer(NewResults());
  TWindow& preview = ChooseImport();
  ASSERT_EQ(shell->app.State.ViewState, View::ImportPreview);
  EXPECT_EQ(shell->app.History().TotalDraws(), 456);
  shell->host.ClickButton(preview, CommandId::ConfirmImport);
  EXPECT_EQ(shell->app.State.ViewState, View::Main);
  EXPECT_EQ(shell->app.History().Archive(455), (DrawRecord{{3, 9, 14, 27, 31}}));
  EXPECT_EQ(shell->Main().MenuItemText(CommandId::UndoChange), "Undo import of results.csv");

  TWindow& again = ChooseImport();
  ASSERT_EQ(shell->app.State.ViewState, View::ImportPreview);
  auto late = OpenStoredHistory((root / "history.sqlite").string());
  ASSERT_TRUE(late.Store->CommitDraw(208, DrawRecord{{6, 7, 8, 9, 10}}).Stored);
  shell->host.ClickButton(again, CommandId::ConfirmImport);
  ASSERT_FALSE(shell->host.Boxes().empty());
  EXPECT_NE(shell->host.Boxes().back().Text.find("The history has changed"), std::string::npos);
  EXPECT_EQ(shell->app.History().Archive(457), (DrawRecord{{6, 7, 8, 9, 10}}));
}

// The desktop's export never writes other draws than the stored ones, and never over the
// history's own file.
TEST_F(ImportPreviewTest, ExportRefusesTheHistorysOwnFileAndAHistoryThatWasNotRead) {
  const std::string database = (root / "history.sqlite").string();
  answer = database;
  shell->host.ChooseMenuItem(shell->Main(), CommandId::ExportResults);
  ASSERT_EQ(shell->host.Boxes().size(), 1u);
  EXPECT_NE(shell->host.Boxes()[0].Text.find("the stored history's own file"), std::string::npos)
      << shell->host.Boxes()[0].Text;
  EXPECT_EQ(OpenStoredHistory(database).Problem, "");

  RestartOverAnUnreadableFile();
  answer = (root / "backup.csv").string();
  std::ofstream(answer, std::ios::binary) << "a good backup\n";
  shell->host.ChooseMenuItem(shell->Main(), CommandId::ExportResults);
  ASSERT_EQ(shell->host.Boxes().size(), 1u);
  EXPECT_NE(shell->host.Boxes()[0].Text.find("Nothing was exported"), std::string::npos) << shell->host.Boxes()[0].Text;
  std::ifstream in(answer, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "a good backup\n");
}

// Against a history that was never read the built-in draws are shown; a preview against them
// would list changes that are no change to the stored history, so the import is refused first.
TEST_F(ImportPreviewTest, ImportIsRefusedWhenTheStoredHistoryWasNotRead) {
  const std::string database = (root / "history.sqlite").string();
  RestartOverAnUnreadableFile();
  Answer(NewResults());
  ChooseImport();
  EXPECT_EQ(shell->app.State.ViewState, View::Main);
  EXPECT_TRUE(chosen.empty()) << "a file was asked for although nothing can be imported";
  ASSERT_EQ(shell->host.Boxes().size(), 1u);
  EXPECT_EQ(shell->host.Boxes()[0].Caption, "Import Results");
  EXPECT_TRUE(shell->host.Boxes()[0].Text.starts_with("The stored history could not be read, and the built-in draws "
                                                      "shown are not it: "))
      << shell->host.Boxes()[0].Text;
  EXPECT_TRUE(shell->host.Boxes()[0].Text.ends_with("\nNothing can be imported.")) << shell->host.Boxes()[0].Text;
  std::ifstream in(database, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "scribbled over\n");
}

}  // namespace
}  // namespace kelvask
