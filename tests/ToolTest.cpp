// kelvask-tool's data commands, run as a program over a temporary XDG_DATA_HOME.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "history/DrawCsv.h"
#include "history/StoredHistory.h"
#include "tests/LockHolder.h"
#include "tests/TempFolder.h"
#include "tests/ToolRun.h"

namespace kelvask {
namespace {

namespace fs = std::filesystem;

// Runs the kelvask-tool program through the shell over a history database below a temporary
// folder, and checks its exit status, its two output streams and the files it leaves behind. The
// ToolTest fixture fixes the database path, and its Tool and Run helpers build the command line,
// capture the output and return a ToolRun. The commands of one test share state only through files
// on disk, so their order matters: an import, reset or undo changes what the next info, export or
// log reports. The database does not exist until a command creates it, so many tests begin with
// info or an import. Refusals are typically proved by reading the database's bytes before and
// after the command and comparing them.
void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class ToolTest : public TempFolderTest {
 protected:
  ToolTest() : TempFolderTest("kelvask-tool-") {}
  void SetUp() override {
    TempFolderTest::SetUp();
    // This has to be the path the tool itself derives from XDG_DATA_HOME, which Run sets to
    // root/data. If the two drift apart, the tests that compare the database's bytes look at the
    // wrong file.
    database = root / "data" / "kelvask" / "history.sqlite";
  }
  void TearDown() override {
    // The folder "locked" exists in one test only. With an error_code the missing folder of the
    // other tests is passed over, where the plain overload would throw.
    std::error_code ignored;
    fs::permissions(root / "locked", fs::perms::owner_all, ignored);  // made read-only by a test
    TempFolderTest::TearDown();
  }

  // Sends standard output to the file that Run reads back as Out. The redirection comes last on
  // the command line, so it would win over one inside `arguments`; a test that redirects standard
  // output itself has to call Run.
  ToolRun Tool(const std::string& arguments) {
    return Run(arguments + " >'" + (Scratch() / "out.txt").string() + "'");
  }
  // `arguments` may redirect standard output itself; `prefix` runs the tool through another
  // program (as another user).
  ToolRun Run(const std::string& arguments, const std::string& prefix = "") {
    // Both files have fixed names, so each run overwrites the last one's output. The returned
    // ToolRun holds copies of the text and stays valid after later runs.
    const auto out = Scratch() / "out.txt", err = Scratch() / "err.txt";
    // A run that sends its output elsewhere leaves no out.txt, and ReadText gives an empty string
    // for a missing file. Without the removal, Out would show the output of an earlier run. The
    // error file needs no such step, because every run redirects into it and so truncates it.
    fs::remove(out);
    // The variable is set by `env` and not by a plain shell assignment, because the shell accepts
    // assignments only at the start of a command: after a prefix such as setpriv it would be taken
    // as an argument. Paths stand in single quotes, so they must not contain one themselves.
    const std::string command = prefix + " env XDG_DATA_HOME='" + (root / "data").string() + "' '" KELVASK_TOOL "' " +
                                arguments + " 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    // A status of -1 means that the shell did not exit normally or that system() itself failed. It
    // cannot be mistaken for a real exit status, which lies between 0 and 255.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(out), ReadText(err)};
  }
  // Where the runs' output goes, outside the folders the tests list.
  fs::path Scratch() {
    // Creating a folder that already exists is no error here, so this can be called as often as
    // needed, before and during a run.
    fs::create_directories(root / "scratch");
    // Open to everyone, so that the folder's mode does not stand in the way of a run under another
    // user id.
    fs::permissions(root / "scratch", fs::perms::all);
    return root / "scratch";
  }
  // Names directly inside `folder`, without going deeper. They are sorted because directory
  // iteration has no defined order and the tests compare whole lists. The scratch folder is left
  // out because the runs create it themselves.
  std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename() != "scratch") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // A CSV of the built-in draws followed by `extra` lines.
  fs::path Csv(const std::string& extra, const std::string& name = "in.csv") {
    std::ostringstream text;
    WriteDrawCsv(DrawHistory::Builtin().Archive(), text);
    WriteText(root / name, text.str() + extra);
    return root / name;
  }

  // Path of the history file, set before each test; the file itself appears only when a command or
  // the test creates it.
  fs::path database;
};

// Shows that info is not a pure query: on an empty data folder it creates the database with the
// built-in draws. Other tests use it as their set-up step for that reason.
TEST_F(ToolTest, InfoCreatesTheDatabaseAndDescribesIt) {
  const auto run = Tool("info");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "draws: 455\nnewest: Monday February 17, 1997: 8 15 16 23 25\ndatabase: " + database.string() +
                         "\nstatus: in use\njournal: 0 changes, 0 draws touched, 4 KiB (every change is kept)\n");
  EXPECT_TRUE(fs::is_regular_file(database));
}

// No history is stored before the first export, so what it writes are the built-in draws, byte for
// byte what WriteDrawCsv gives.
TEST_F(ToolTest, ExportToStandardOutputAndToAFile) {
  const auto run = Tool("export -");
  EXPECT_EQ(run.Status, 0) << run.Err;
  std::ostringstream expected;
  WriteDrawCsv(DrawHistory::Builtin().Archive(), expected);
  EXPECT_EQ(run.Out, expected.str());
  EXPECT_TRUE(run.Out.starts_with("draw,date,n1,n2,n3,n4,n5\n0,1992-04-11,5,11,12,25,30\n"));
  EXPECT_EQ(Tool("export " + (root / "x.csv").string()).Status, 0);
  EXPECT_EQ(ReadText(root / "x.csv"), expected.str());
  EXPECT_FALSE(fs::exists(root / "x.csv.partial"));
  // The parent folder is not created for the user; the export fails instead.
  EXPECT_NE(Tool("export " + (root / "missing" / "x.csv").string()).Status, 0);
}

TEST_F(ToolTest, ImportedDrawsAreStoredForBothPrograms) {
  // Draw 455 has its numbers out of order on purpose, to show below that they come back sorted.
  // The three new rows follow the newest built-in draw, 454, without a gap.
  const auto csv = Csv("455,1997-02-19,21,3,7,14,35\n456,1997-02-22,1,2,3,4,5\n457,1997-02-24,6,7,8,9,10\n");
  const auto run = Tool("import " + csv.string());
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(run.Out.ends_with("imported 3 new draws, corrected 0, unchanged 455; the history holds 458 draws\n")) << run.Out;
  EXPECT_TRUE(Tool("info").Out.starts_with("draws: 458\nnewest: Monday February 24, 1997: 6 7 8 9 10\n"));
  // The desktop program opens the same file and sees the same draws.
  const auto stored = OpenStoredHistory(database.string());
  ASSERT_EQ(stored.Problem, "");
  EXPECT_EQ(stored.Store->History().TotalDraws(), 458);
  // This is draw 455 of the 458 stored ones: the row 21,3,7,14,35 is read back in ascending order.
  EXPECT_EQ(stored.Store->History().Recent(206).Numbers, (std::array<std::uint8_t, 5>{3, 7, 14, 21, 35}));
  // Importing the same file again changes nothing.
  EXPECT_TRUE(Tool("import " + csv.string()).Out.ends_with("imported 0 new draws, corrected 0, unchanged 458; the history holds 458 draws\n"));
}

// The file holds a single row and none of the built-in draws. That is enough, since draw 455
// follows directly on the newest draw, and without a date column the draw index alone places it.
TEST_F(ToolTest, ImportWithoutDatesAndFromStandardInput) {
  WriteText(root / "new.csv", "draw,n1,n2,n3,n4,n5\n455,1,2,3,4,5\n");
  const auto run = Tool("import - <'" + (root / "new.csv").string() + "'");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(Tool("info").Out.starts_with("draws: 456\n"));
}

struct BadImport {
  std::string Extra;  // lines after the 455 built-in rows (lines 2..456)
  std::string Error;
};

TEST_F(ToolTest, ABadImportWritesNothingAndNamesTheLine) {
  ASSERT_EQ(Tool("import " + Csv("455,1997-02-19,1,2,3,4,5\n").string()).Status, 0);
  // The whole file is kept as bytes, so even a write that leaves the draws as they were would show
  // up as a difference.
  const std::string before = ReadText(database);
  const BadImport cases[] = {
      {"456,1997-02-22,1,2,3,4\n", "line 458: expected 7 fields, found 6"},
      {"456,1997-02-22,1,2,3,4,36\n", "line 458: number '36' is not a number from 1 to 35"},
      {"456,1997-02-22,1,2,3,4,4\n", "line 458: number 4 appears twice"},
      {"456,1997-02-21,1,2,3,4,5\n", "line 458: draw 456 was drawn on 1997-02-22, not '1997-02-21'"},
      {"457,1997-02-24,1,2,3,4,5\n",
       "line 458: the file has no row for draw 456 (Saturday February 22, 1997), the first missing draw: new draws "
       "must follow the newest stored draw without gaps"},
      {"456,1997-02-22,1,2,3,4,5\n455,1997-02-19,1,2,3,4,6\n",
       "line 459: draw 455 (Wednesday February 19, 1997) is on line 457 with 1 2 3 4 5 and on line 459 with 1 2 3 4 6"},
  };
  for (const auto& c : cases) {
    const auto run = Tool("import " + Csv("455,1997-02-19,1,2,3,4,5\n" + c.Extra).string());
    EXPECT_NE(run.Status, 0) << c.Error;
    // The added line end makes sure that the message stops where the expected text stops.
    EXPECT_NE(run.Err.find(c.Error + "\n"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("nothing was imported"), std::string::npos);
    EXPECT_EQ(ReadText(database), before) << c.Error;
  }
  // A conflict with a stored draw: the file's good new rows are not imported either.
  std::ostringstream text;
  auto archive = DrawHistory::Builtin().Archive();
  archive[100] = DrawRecord{{1, 2, 3, 4, 5}};
  WriteDrawCsv(archive, text);
  WriteText(root / "conflict.csv", text.str() + "455,1997-02-19,1,2,3,4,5\n456,1997-02-22,9,10,11,12,13\n");
  const auto conflict = Tool("import " + (root / "conflict.csv").string());
  EXPECT_NE(conflict.Status, 0);
  EXPECT_NE(conflict.Err.find("line 102: draw 100 is stored as"), std::string::npos) << conflict.Err;
  EXPECT_EQ(ReadText(database), before);
  // --replace lets the same file correct draw 100 and add draw 456.
  const auto replaced = Tool("import --replace " + (root / "conflict.csv").string());
  EXPECT_EQ(replaced.Status, 0) << replaced.Err;
  // The file has 457 rows: one new draw (456), one correction (100) and 455 unchanged, which are
  // the 454 other built-in draws and draw 455.
  EXPECT_EQ(replaced.Out,
            "read 7 columns: draw index, date (YYYY-MM-DD), numbers (five fields); a header line, fields separated by "
            "commas\nnew draws: 1 (Saturday February 22, 1997)\ncorrections: 1\n  draw 100 (Saturday March 12, 1994), "
            "line 102: 6 18 24 26 32 -> 1 2 3 4 5\nunchanged: 455\nrefused lines: 0\nimported 1 new draws, corrected 1, "
            "unchanged 455; the history holds 457 draws\n");
  EXPECT_NE(Tool("import " + (root / "missing.csv").string()).Status, 0);
}

TEST_F(ToolTest, ResetNeedsYesAndRestoresTheBuiltinHistory) {
  ASSERT_EQ(Tool("import " + Csv("455,1997-02-19,1,2,3,4,5\n").string()).Status, 0);
  const auto refused = Tool("reset");
  EXPECT_NE(refused.Status, 0);
  EXPECT_NE(refused.Err.find("--yes"), std::string::npos);
  // The refused reset must have left the imported draw in place: 455 built-in draws and one more.
  EXPECT_TRUE(Tool("info").Out.starts_with("draws: 456\n"));
  const auto reset = Tool("reset --yes");
  EXPECT_EQ(reset.Status, 0) << reset.Err;
  EXPECT_TRUE(Tool("info").Out.starts_with("draws: 455\nnewest: Monday February 17, 1997: 8 15 16 23 25\n"));
}

// The way back from a backup that the README gives: reset, then import the export with
// --replace, which brings back a corrected built-in draw too (a plain import refuses it).
TEST_F(ToolTest, ABackupWithACorrectionComesBackWholeAfterAReset) {
  std::ostringstream text;
  auto archive = DrawHistory::Builtin().Archive();
  // A changed built-in draw and an added draw together cover both kinds of difference that a
  // backup has to carry through a reset.
  archive[100] = DrawRecord{{1, 2, 3, 4, 5}};
  WriteDrawCsv(archive, text);
  WriteText(root / "corrected.csv", text.str() + "455,1997-02-19,6,7,8,9,10\n");
  ASSERT_EQ(Tool("import --replace " + (root / "corrected.csv").string()).Status, 0);
  const auto backup = root / "backup.csv";
  ASSERT_EQ(Tool("export " + backup.string()).Status, 0);
  const std::string saved = ReadText(backup);
  ASSERT_EQ(Tool("reset --yes").Status, 0);
  // The reset has put the built-in numbers of draw 100 back, so the backup's row for it now
  // conflicts with a stored draw and the import is refused without --replace.
  const auto plain = Tool("import " + backup.string());
  EXPECT_NE(plain.Status, 0);
  EXPECT_NE(plain.Err.find("line 102: draw 100 is stored as"), std::string::npos) << plain.Err;
  EXPECT_NE(plain.Err.find("(--replace corrects stored draws)"), std::string::npos) << plain.Err;
  const auto restored = Tool("import --replace " + backup.string());
  EXPECT_EQ(restored.Status, 0) << restored.Err;
  ASSERT_EQ(Tool("export " + (root / "again.csv").string()).Status, 0);
  // Comparing two exports byte for byte proves that both the correction and the added draw came
  // back, and nothing else changed.
  EXPECT_EQ(ReadText(root / "again.csv"), saved);
}

TEST_F(ToolTest, ADamagedDatabaseIsReportedAndNeverWritten) {
  // No command has run yet, so the folder for the planted file has to be made by hand.
  fs::create_directories(database.parent_path());
  WriteText(database, "not a database, but the user's file\n");
  const std::string before = ReadText(database);
  const auto info = Tool("info");
  EXPECT_EQ(info.Status, 1);
  // The report for an unusable file holds the path and the reason but no count of draws; the
  // advice on what to do goes to standard error.
  EXPECT_EQ(info.Out, "database: " + database.string() + "\nstatus: cannot be used: " + database.string() +
                          ": the file is not an SQLite database\n");
  EXPECT_NE(info.Err.find("move the file away"), std::string::npos) << info.Err;
  EXPECT_NE(Tool("import " + Csv("455,1997-02-19,1,2,3,4,5\n").string()).Status, 0);
  // Even a confirmed reset does not replace a file that is not a database. Its bytes are compared
  // below, after all three commands.
  EXPECT_NE(Tool("reset --yes").Status, 0);
  EXPECT_EQ(ReadText(database), before);
}

// The full check reports what it looked at and what it found, writes nothing, and says by its
// exit status whether the file is sound: a sound file, a cut one, and one that is no database.
TEST_F(ToolTest, CheckReportsWhatItFoundAndChangesNothing) {
  ASSERT_EQ(Tool("import " + Csv("455,1997-02-19,1,2,3,4,5\n").string()).Status, 0);
  const auto sound = Tool("check");
  EXPECT_EQ(sound.Status, 0) << sound.Out << sound.Err;
  for (const char* line : {"header: an SQLite database of Kelvask\n", "pages: SQLite's integrity check found every page sound\n",
                           "draws: 456 draws, numbered from 0 without a gap, each valid\n", "journal: 1 change\n",
                           "sound: nothing wrong was found\n"})
    EXPECT_NE(sound.Out.find(line), std::string::npos) << line << " in\n" << sound.Out;

  const std::string whole = ReadText(database);
  struct Case {
    const char* Name;
    std::string Bytes;
    const char* Finding;
  };
  // The first case keeps 8192 bytes, two pages by its name. SQLite's file header lies at the very
  // start and so survives the cut, which means that a look at the header alone would not find the
  // damage.
  const Case cases[] = {
      {"cut after two pages", whole.substr(0, 8192), "NOT SOUND"},
      {"no database", "a note, not a database\n", "header: the file is not an SQLite database"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The check is pointed at a copy by --database, so the history in the data folder stays out of
    // these cases.
    const auto copy = root / "copy.sqlite";
    WriteText(copy, c.Bytes);
    const auto run = Tool("check --database '" + copy.string() + "'");
    EXPECT_EQ(run.Status, 1) << run.Out;
    EXPECT_NE(run.Out.find(c.Finding), std::string::npos) << run.Out;
    EXPECT_EQ(ReadText(copy), c.Bytes) << "the check wrote to the file";
  }
}

// A history that could not be read is not exported, imported into or described as if it
// were the stored one: a good backup is never replaced by the built-in draws.
struct UnusableCase {
  const char* Name;
  // Makes the file at the given path unusable in one particular way. The loop undoes it after each
  // case, so a case need not clean up.
  std::function<void(const fs::path& database)> Spoil;
  const char* Problem;  // part of the message
};

TEST_F(ToolTest, AnUnusableHistoryIsNeverExportedImportedOrDescribed) {
  ASSERT_EQ(Tool("import " + Csv("455,1997-02-19,1,2,3,4,5\n").string()).Status, 0);
  ASSERT_EQ(Tool("export " + (root / "backup.csv").string()).Status, 0);
  const std::string backup = ReadText(root / "backup.csv");
  const std::string good = ReadText(database);
  // Declared outside the cases because the lock must outlast the call of Spoil that takes it: the
  // commands run afterwards. The lambda captures it by reference, and the loop releases it.
  std::unique_ptr<LockHolder> holder;
  const UnusableCase cases[] = {
      {"damaged", [](const fs::path& db) { WriteText(db, "scribbled over\n"); }, "not an SQLite database"},
      {"a folder in its place",
       [](const fs::path& db) {
         fs::remove(db);
         fs::create_directory(db);
       },
       "not a regular file"},
      {"locked by another program",
       [&](const fs::path& db) {
         holder = std::make_unique<LockHolder>(db.string(), std::chrono::seconds(60));
         // The tool is a child process and inherits this setting through system(). The loop
         // removes it again, so later runs wait as usual.
         setenv("KELVASK_LOCK_WAIT_MS", "100", 1);  // the commands wait 5 s otherwise
       },
       "the history is in use"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Spoil(database);
    const auto exported = Tool("export " + (root / "backup.csv").string());
    EXPECT_EQ(exported.Status, 1);
    EXPECT_NE(exported.Err.find(c.Problem), std::string::npos) << exported.Err;
    EXPECT_EQ(ReadText(root / "backup.csv"), backup) << "the backup was replaced";
    const auto toOutput = Tool("export -");
    EXPECT_EQ(toOutput.Status, 1);
    // Nothing at all may reach standard output, because whoever redirects it to a file would
    // otherwise take the output for the stored history.
    EXPECT_EQ(toOutput.Out, "");
    const auto imported = Tool("import " + (root / "backup.csv").string());
    EXPECT_EQ(imported.Status, 1);
    EXPECT_EQ(imported.Out.find("imported"), std::string::npos) << imported.Out;
    const auto info = Tool("info");
    EXPECT_EQ(info.Status, 1);
    EXPECT_EQ(info.Out.find("draws:"), std::string::npos) << info.Out;
    EXPECT_NE(info.Out.find(c.Problem), std::string::npos) << info.Out;
    // The order matters: the lock is released first, and then whatever stands in the database's
    // place is removed. remove_all is needed since one case leaves a folder there, over which no
    // file can be written. The saved bytes then give the next case a good history of 456 draws.
    holder.reset();
    unsetenv("KELVASK_LOCK_WAIT_MS");
    std::error_code ignored;
    fs::remove_all(database, ignored);
    WriteText(database, good);
  }
  // Confirms that the restored bytes are a working history, so the failures above came from the
  // spoiling and not from the saved copy.
  EXPECT_TRUE(Tool("info").Out.starts_with("draws: 456\n"));
}

// Where export cannot or must not write, it says why and leaves every file as it was.
struct RefusedExport {
  const char* Name;
  std::function<std::string(const fs::path& root, const fs::path& database)> Target;  // made ready, returned
  const char* Reason;
};

TEST_F(ToolTest, ExportRefusesTargetsItMustNotReplaceAndSaysWhy) {
  // Creates the history first, so that the cases which aim at it have a real file to endanger.
  ASSERT_EQ(Tool("info").Status, 0);
  // The first four cases reach the history or its journal by different names: the plain path, the
  // path with "-journal" added, which is where SQLite keeps its rollback journal, a path with "."
  // in it, and a symbolic link. Comparing path texts would not catch them all. The name of 300
  // characters exceeds the 255 bytes that common Linux file systems allow.
  const RefusedExport cases[] = {
      {"the history's own file", [](const fs::path&, const fs::path& db) { return db.string(); },
       "the stored history's own file"},
      {"its journal", [](const fs::path&, const fs::path& db) { return db.string() + "-journal"; },
       "the stored history's own file"},
      {"the history by another name",
       [](const fs::path& r, const fs::path& db) { return (r / "data" / "kelvask" / "." / db.filename()).string(); },
       "the stored history's own file"},
      {"a link to the history",
       [](const fs::path& r, const fs::path& db) {
         fs::create_symlink(db, r / "link.csv");
         return (r / "link.csv").string();
       },
       "the stored history's own file"},
      {"a folder in the way",
       [](const fs::path& r, const fs::path&) {
         fs::create_directories(r / "folder.csv" / "inside");
         return (r / "folder.csv").string();
       },
       "a folder is in the way"},
      {"a name too long", [](const fs::path& r, const fs::path&) { return (r / std::string(300, 'x')).string(); },
       "too long"},
      {"a missing folder", [](const fs::path& r, const fs::path&) { return (r / "missing" / "x.csv").string(); },
       "does not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string history = ReadText(database);
    const std::string target = c.Target(root, database);
    // Listed only after Target has run, since some cases create a link or a folder there; the
    // comparison below must show only what the export itself added.
    const auto listing = Listing(root);
    const auto run = Tool("export '" + target + "'");
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find(c.Reason), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("nothing was exported"), std::string::npos) << run.Err;
    EXPECT_EQ(ReadText(database), history) << "the history changed";
    EXPECT_EQ(Listing(root), listing) << "a file was left behind";
  }
  // The folder in the way still has its content, and the link is still a link and was not replaced
  // by a regular file.
  EXPECT_TRUE(fs::is_directory(root / "folder.csv" / "inside"));
  EXPECT_TRUE(fs::is_symlink(root / "link.csv"));
  EXPECT_EQ(Tool("info").Status, 0);
}

TEST_F(ToolTest, ExportWritesThroughALinkKeepsTheModeAndLeavesOtherFilesAlone) {
  std::ostringstream expected;
  WriteDrawCsv(DrawHistory::Builtin().Archive(), expected);
  // A link is written through: the link stays, the file it names is replaced.
  fs::create_directory(root / "backups");
  WriteText(root / "backups" / "real.csv", "old backup\n");
  // Mode 0640 is unlike what a newly created file commonly gets, so it shows whether the export
  // carried the old file's mode over.
  fs::permissions(root / "backups" / "real.csv", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The link's target is relative and is resolved from the folder that holds the link, not from
  // the tool's working directory.
  fs::create_symlink("backups/real.csv", root / "latest.csv");
  // A user's own file with the name a fixed temporary name would have had.
  WriteText(root / "latest.csv.partial", "the user's notes\n");
  const auto run = Tool("export " + (root / "latest.csv").string());
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(fs::is_symlink(root / "latest.csv"));
  EXPECT_EQ(ReadText(root / "backups" / "real.csv"), expected.str());
  // The mask keeps the nine read, write and execute bits and drops the set-id and sticky bits from
  // the comparison.
  EXPECT_EQ(fs::status(root / "backups" / "real.csv").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(ReadText(root / "latest.csv.partial"), "the user's notes\n");
  // The list holds the one file only, so no temporary file was left beside the link's target.
  EXPECT_EQ(Listing(root / "backups"), std::vector<std::string>{"real.csv"});
  // A link to a file that does not exist yet creates that file.
  fs::create_symlink("backups/new.csv", root / "new-link.csv");
  EXPECT_EQ(Tool("export " + (root / "new-link.csv").string()).Status, 0);
  EXPECT_TRUE(fs::is_symlink(root / "new-link.csv"));
  EXPECT_EQ(ReadText(root / "backups" / "new.csv"), expected.str());
}

TEST_F(ToolTest, ExportToStandardOutputSaysWhenItCannotWrite) {
  ASSERT_EQ(Tool("info").Status, 0);
  // Run is used because Tool would add a redirection of its own and open standard output again.
  // The shell's >&- starts the tool with descriptor 1 closed.
  const auto closed = Run("export - >&-");
  EXPECT_EQ(closed.Status, 1);
  EXPECT_NE(closed.Err.find("standard output is closed"), std::string::npos) << closed.Err;
  // On Linux every write to /dev/full fails with "no space left on device", which gives a full
  // disk without filling one.
  const auto full = Run("export - >/dev/full");
  EXPECT_EQ(full.Status, 1);
  EXPECT_NE(full.Err.find("the disk is full"), std::string::npos) << full.Err;
}

// Every command's report on standard output: one that cannot be written is no success either.
TEST_F(ToolTest, AReportThatCannotBeWrittenEndsWithAnError) {
  ASSERT_EQ(Tool("info").Status, 0);
  for (const std::string redirect : {">&-", ">/dev/full"}) {
    const auto info = Run("info " + redirect);
    // The command did its work, but its report is lost, so the status has to be 1 and not 0: a
    // script would otherwise take the missing text for a valid answer.
    EXPECT_EQ(info.Status, 1) << redirect;
    EXPECT_EQ(info.Err, "kelvask-tool: standard output could not be written (it is closed or its disk is full), so "
                        "what the command printed is lost\n")
        << redirect;
  }
}

// A folder that may not be written (as an ordinary user) and a full disk (a small tmpfs,
// mounted as the superuser): the old export stays whole, and no temporary file is left.
TEST_F(ToolTest, ExportToAReadOnlyFolderOrAFullDiskSaysWhyAndKeepsTheOldFile) {
  if (geteuid() != 0) GTEST_SKIP() << "needs the superuser to become another user and to mount";
  ASSERT_EQ(Tool("info").Status, 0);
  // The other user has to pass through the test's folder to reach the history and the export
  // target.
  fs::permissions(root, fs::perms::all);
  // Hands everything made so far to user 65534, so that the tool can use its history when it runs
  // under that id. lchown changes a link itself and not the file it names.
  for (const auto& entry : fs::recursive_directory_iterator(root)) ASSERT_EQ(lchown(entry.path().c_str(), 65534, 65534), 0);
  // Made after the change of owner, so this folder still belongs to the superuser. Mode 0505 then
  // lets user 65534 list and enter it but create nothing in it.
  fs::create_directory(root / "locked");
  WriteText(root / "locked" / "old.csv", "old export\n");
  fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
  // Permission bits do not hold the superuser back, so the read-only case means something only
  // under another user id and without the superuser's groups.
  const auto readOnly = Run("export " + (root / "locked" / "old.csv").string(), "setpriv --reuid=65534 --regid=65534 --clear-groups");
  EXPECT_EQ(readOnly.Status, 1);
  EXPECT_NE(readOnly.Err.find("is read-only for you"), std::string::npos) << readOnly.Err;
  EXPECT_EQ(ReadText(root / "locked" / "old.csv"), "old export\n");

  const fs::path disk = root / "disk";
  fs::create_directory(disk);
  if (mount("kelvask-test", disk.c_str(), "tmpfs", 0, "size=16k,mode=0777") != 0) GTEST_SKIP() << "cannot mount";
  // Written before the filler, while there is still room.
  WriteText(disk / "old.csv", "old export\n");
  {
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::string block(512, 'x');
    // Small blocks with a flush after each one push the data to the file system at once, so the
    // loop stops at the first write that finds no space left.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
  }
  const auto full = Tool("export " + (disk / "old.csv").string());
  // The folder is listed while the disk is still mounted, and the disk is unmounted before
  // anything is checked. No assertion that could leave the test early stands between mount and
  // unmount, so the mount does not stay behind for the clean-up. MNT_DETACH detaches it even if
  // something still uses it.
  const auto listing = Listing(disk);
  umount2(disk.c_str(), MNT_DETACH);
  EXPECT_EQ(full.Status, 1);
  EXPECT_NE(full.Err.find("the disk is full"), std::string::npos) << full.Err;
  EXPECT_EQ(listing, (std::vector<std::string>{"filler", "old.csv"}));
}

TEST_F(ToolTest, AFullScheduleImportsAndNothingPassesItsEnd) {
  std::ostringstream text;
  auto archive = DrawHistory::Builtin().Archive();
  // Fills the history up to draw 14280, the last one the calendar has, which makes 14281 draws
  // counted from 0. The first number is 1 + d % 31 and so lies between 1 and 31, below the fixed
  // 32 to 35: five different numbers in ascending order. For d = 455 it is 22.
  for (int d = 455; d <= 14280; ++d)
    archive.push_back(DrawRecord{{static_cast<std::uint8_t>(1 + d % 31), 32, 33, 34, 35}});
  WriteDrawCsv(archive, text);
  WriteText(root / "all.csv", text.str());
  const auto run = Tool("import " + (root / "all.csv").string());
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(Tool("info").Out.starts_with("draws: 14281\nnewest: Saturday June 16, 2085:")) << Tool("info").Out;
  // Draw 14281 would follow the newest stored draw without a gap, so only the end of the calendar
  // can be the reason for refusing it.
  WriteText(root / "past.csv", "draw,n1,n2,n3,n4,n5\n14281,1,2,3,4,5\n");
  const auto past = Tool("import " + (root / "past.csv").string());
  EXPECT_NE(past.Status, 0);
  EXPECT_NE(past.Err.find("line 2: draw 14281 lies after the last draw of the calendar"), std::string::npos) << past.Err;
}

// render reads its numbers strictly and names what it refuses; "--out -" is the picture on
// standard output.
struct RenderCase {
  // Pasted into the shell command as it stands, so an argument with a space brings its own quotes,
  // as ' 52' does.
  const char* Arguments;
  const char* Error;  // what standard error says; "" when the picture is drawn
};

TEST_F(ToolTest, RenderOptionsAreStrictAndAnUnknownOptionNamesItself) {
  // Several refused values start with something a lenient parser would accept: 52abc would be read
  // as 52, 1e2 as 1 or 100, 0x10 as 0 or 16. Two further cases give a valid number to a view that
  // takes no options, and the last two show that proper values still draw.
  const RenderCase cases[] = {
      {"frequency --window 52abc", "--window must be 208, 104, 52, 26, 13 or all, not '52abc'"},
      {"frequency --window ' 52'", "--window must be 208, 104, 52, 26, 13 or all, not ' 52'"},
      {"regression --number 0x10", "--number takes a whole number in decimal digits, not '0x10'"},
      {"regression --number 16.0", "--number takes a whole number in decimal digits, not '16.0'"},
      {"chartdate --draw 1e2", "--draw takes a whole number in decimal digits, not '1e2'"},
      {"testcard --number 5", "--number does not apply to the view 'testcard', which takes no options"},
      {"help:About --window 52", "--window does not apply to the view 'help:About', which takes no options"},
      {"main --bogus 3", "unknown option '--bogus'"},
      {"main --windw=52", "unknown option '--windw=52'"},
      {"frequency --window 52", ""},
      {"skipping --window all --number 23", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Arguments);
    const auto run = Run(std::string("render ") + c.Arguments + " --out '" + (root / "view.png").string() + "'");
    if (*c.Error) {
      // Status 2 marks a command line that was refused; failures while carrying out a command,
      // such as the closed output below, end with 1.
      EXPECT_EQ(run.Status, 2);
      EXPECT_NE(run.Err.find(c.Error), std::string::npos) << run.Err;
      EXPECT_EQ(run.Err.find("not expected"), std::string::npos) << run.Err;
    } else {
      EXPECT_EQ(run.Status, 0) << run.Err;
    }
  }
  ASSERT_EQ(Run("render frequency --out '" + (root / "file.png").string() + "'").Status, 0);
  const auto piped = Tool("render frequency --out -");
  EXPECT_EQ(piped.Status, 0) << piped.Err;
  // Compared inside EXPECT_TRUE so that a failure does not print two binary pictures.
  EXPECT_TRUE(piped.Out == ReadText(root / "file.png")) << "standard output is not the picture";
  // The tool inherits the test's working directory, so a file literally named "-" would appear
  // there.
  EXPECT_FALSE(fs::exists("-"));
  const auto closed = Run("render frequency --out - >&-");
  EXPECT_EQ(closed.Status, 1);
  EXPECT_NE(closed.Err.find("standard output is closed"), std::string::npos) << closed.Err;
}

// The trace goes to standard output with "-" as the picture does, never to a file named "-",
// and the picture and the trace are never the same file (the one would overwrite the other).
TEST_F(ToolTest, TheTraceGoesWhereThePictureCannotBe) {
  // The prefix makes root the working directory, so a trace written to a file named "-" would land
  // where the next check looks. Out stays empty here because the output goes to trace.txt.
  const auto trace =
      Run("render frequency --trace - >'" + (root / "trace.txt").string() + "'", "cd '" + root.string() + "' &&");
  EXPECT_EQ(trace.Status, 0) << trace.Err;
  EXPECT_FALSE(fs::exists(root / "-"));
  EXPECT_NE(ReadText(root / "trace.txt").find('\n'), std::string::npos) << "no trace on standard output";
  const std::string same = (root / "view.out").string();
  const auto both = Run("render frequency --out '" + same + "' --trace '" + same + "'");
  EXPECT_EQ(both.Status, 2);
  EXPECT_NE(both.Err.find("--out and --trace name the same file"), std::string::npos) << both.Err;
  // The clash has to be found before either output is opened, since not even an empty file may be
  // left.
  EXPECT_FALSE(fs::exists(same));
  // Two dashes both mean standard output and count as the same target, just like two equal paths.
  const auto bothOut = Run("render frequency --out - --trace -");
  EXPECT_EQ(bothOut.Status, 2);
  EXPECT_NE(bothOut.Err.find("--out and --trace name the same file"), std::string::npos) << bothOut.Err;
}

// The journal from the command line: log names every change with its file lines, undo takes
// an import and a reset back (and its own undo), and refusals say why with status 1.
TEST_F(ToolTest, LogListsTheChangesAndUndoTakesThemBack) {
  const auto empty = Tool("log");
  EXPECT_EQ(empty.Status, 0) << empty.Err;
  EXPECT_EQ(empty.Out, "no change yet: the history holds the draws it was created with\n");
  const auto nothing = Tool("undo");
  EXPECT_EQ(nothing.Status, 1);
  EXPECT_EQ(nothing.Err, "kelvask-tool undo: nothing to undo: the journal holds no change\n");

  const auto csv = Csv("455,1997-02-19,1,2,3,4,5\n456,1997-02-22,6,7,8,9,10\n");
  ASSERT_EQ(Tool("import " + csv.string()).Status, 0);
  ASSERT_EQ(Tool("reset --yes").Status, 0);
  const auto log = Tool("log");
  EXPECT_EQ(log.Status, 0) << log.Err;
  // The log runs from the newest change to the oldest, so the reset is followed directly by change
  // 1. Each draw is shown as before -> after, with "-" where there is no draw.
  EXPECT_NE(log.Out.find("  kelvask-tool  reset to the built-in draws  (2 draws)\n"
                         "    draw 455: 1 2 3 4 5 -> -\n    draw 456: 6 7 8 9 10 -> -\n1  "),
            std::string::npos)
      << log.Out;
  EXPECT_NE(log.Out.find("import of " + csv.string() + "  (2 draws)\n    draw 455 (line 457): - -> 1 2 3 4 5\n"),
            std::string::npos)
      << log.Out;

  // An undo is stored as a change of its own. Without a number it takes back the newest: undoing
  // reset 2 becomes change 3 and brings both draws back. "undo 1" takes back changes 1 to 3
  // together and becomes change 4, with 455 draws left. "undo 4" takes back that undo as change 5,
  // and the history holds 457 draws again.
  const auto undo = Tool("undo");
  EXPECT_EQ(undo.Status, 0) << undo.Err;
  EXPECT_EQ(undo.Out, "undo of change 2: 2 draws changed back; the history holds 457 draws\n");
  EXPECT_EQ(Tool("undo 1").Out, "undo of changes 1 to 3: 2 draws changed back; the history holds 455 draws\n");
  EXPECT_EQ(Tool("undo 4").Out, "undo of change 4: 2 draws changed back; the history holds 457 draws\n");
  // Five changes of two draws each: the import, the reset and three undos.
  EXPECT_TRUE(Tool("info").Out.find("journal: 5 changes, 10 draws touched,") != std::string::npos);

  const auto json = Tool("log --all --json");
  EXPECT_EQ(json.Status, 0);
  EXPECT_EQ(nlohmann::json::parse(json.Out)["truncated"], false);
  EXPECT_NE(json.Out.find("\"kind\": \"undo\""), std::string::npos);
  EXPECT_NE(json.Out.find("\"undoes\": 4"), std::string::npos);
  EXPECT_NE(json.Out.find("\"line\": 458"), std::string::npos);

  // 9 is a well-formed change number that the journal does not hold, so the status is 1; the
  // malformed numbers below end with 2.
  const auto missing = Tool("undo 9");
  EXPECT_EQ(missing.Status, 1);
  EXPECT_EQ(missing.Err, "kelvask-tool undo: there is no change 9; the journal holds changes 1 to 5\n");
  // A number that names no change is refused in words, not with the argument parser's range.
  for (const char* wrong : {"0", "-1", "abc", "99999999999"}) {
    const auto refused = Tool(std::string("undo -- ") + wrong);
    EXPECT_EQ(refused.Status, 2) << wrong;
    EXPECT_NE(refused.Err.find("N: " + std::string(wrong) + " is not a change number; kelvask-tool log numbers the "
                               "changes from 1"),
              std::string::npos)
        << refused.Err;
  }
  // The file skips draws 455 and 456, which is allowed because both are stored already: new rows
  // need only follow the newest stored draw. This import is change 6, and with one draw touched
  // the undo says "1 draw".
  ASSERT_EQ(Tool("import " + Csv("457,1997-02-24,11,12,13,14,15\n").string()).Status, 0);
  EXPECT_EQ(Tool("undo").Out, "undo of change 6: 1 draw changed back; the history holds 457 draws\n");
}

// A file name is the user's bytes: log, undo and the Edit menu's title show its control
// characters as '?' (a terminal would act on them), while --json keeps the name as it is.
TEST_F(ToolTest, LogShowsAFileNameWithControlCharactersSafely) {
  // The name holds an escape character, a line feed and a delete character. The hexadecimal
  // escapes end where they should because "[" and "." are not hexadecimal digits.
  Csv("455,1997-02-19,1,2,3,4,5\n", "new\x1b[2J\nlines\x7f.csv");
  // The shell's printf builds the same name from octal escapes; $( ) strips only line ends at the
  // very end, so the one inside the name survives. The file is named relative to root, and the
  // JSON source below is therefore the bare name.
  ASSERT_EQ(Run("import \"$(printf 'new\\033[2J\\nlines\\177.csv')\"", "cd '" + root.string() + "' &&").Status, 0);
  const auto log = Tool("log");
  EXPECT_NE(log.Out.find("  import of new?[2J?lines?.csv  (1 draw)\n"), std::string::npos) << log.Out;
  EXPECT_EQ(log.Out.find('\x1b'), std::string::npos);
  EXPECT_EQ(nlohmann::json::parse(Tool("log --json").Out)["changes"][0]["source"], "new\x1b[2J\nlines\x7f.csv");
  EXPECT_EQ(Tool("undo").Out, "undo of change 1: 1 draw changed back; the history holds 455 draws\n");
  EXPECT_NE(Tool("log").Out.find("import of new?[2J?lines?.csv"), std::string::npos);
}

// Without --all the list stops at the newest 20: both forms say that it was cut and how many
// changes there are, and --all lists them all and says it is whole.
TEST_F(ToolTest, LogSaysWhenItListsOnlyTheNewestChanges) {
  ASSERT_EQ(Tool("import " + Csv("455,1997-02-19,1,2,3,4,5\n").string()).Status, 0);
  // Each undo takes back the change before it, so draw 455 is removed and restored in turn and
  // there is something to undo every time. One import and 21 undos make 22 changes, two more than
  // the plain log lists.
  for (int undo = 0; undo < 21; ++undo) ASSERT_EQ(Tool("undo").Status, 0);  // 22 changes
  const auto cut = nlohmann::json::parse(Tool("log --json").Out);
  EXPECT_EQ(cut["total"], 22);
  EXPECT_EQ(cut["truncated"], true);
  EXPECT_EQ(cut["changes"].size(), 20u);
  EXPECT_EQ(cut["changes"][0]["change"], 22);
  const auto whole = nlohmann::json::parse(Tool("log --all --json").Out);
  EXPECT_EQ(whole["total"], 22);
  EXPECT_EQ(whole["truncated"], false);
  EXPECT_EQ(whole["changes"].size(), 22u);
  EXPECT_NE(Tool("log").Out.find("(the newest 20 of 22 changes; --all lists every one)\n"), std::string::npos);
}

}  // namespace
}  // namespace kelvask

namespace kelvask {
namespace {

// A file of the format before the journal that the user cannot write is read as it is: log
// says it keeps no journal rather than that the history holds the draws it was created with.
TEST_F(ToolTest, LogOfAReadOnlyFileWithoutTheJournalSaysItHasNone) {
  if (geteuid() != 0) GTEST_SKIP() << "needs the superuser to become another user";
  ASSERT_EQ(Tool("info").Status, 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
  // Turns the current database into one of the older format by dropping the journal's table and
  // setting the version number back to 1.
  EXPECT_EQ(sqlite3_exec(db, "DROP TABLE changes; PRAGMA user_version = 1", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  fs::permissions(root, fs::perms::all);
  // The superuser owns these folders and the file, so user 65534 gets the rights of "others": it
  // may enter the folders and read the file but write neither. An upgrade to the newer format is
  // therefore impossible for it.
  for (const auto& folder : {database.parent_path().parent_path(), database.parent_path()})
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(database, fs::perms::owner_read | fs::perms::others_read);
  // Run is called directly for the sake of its prefix, so the output is sent by hand to the file
  // that Run reads back.
  const auto log = Run("log >'" + (Scratch() / "out.txt").string() + "'", "setpriv --reuid=65534 --regid=65534 --clear-groups");
  EXPECT_EQ(log.Status, 0) << log.Err;
  EXPECT_EQ(log.Out, "journal: none yet: the file is read-only, so it keeps its older format\n");
}

TEST_F(ToolTest, ADryRunSaysWhatWouldChangeAndChangesNothing) {
  WriteText(root / "results.csv", "Draw Date,Winning Numbers,Jackpot\n02/22/1997,01-02-03-04-05,0\n"
                                  "02/19/1997,06-07-08-09-10,0\n02/17/1997,08-15-16-23-26,0\n");
  // Before any history is stored, a dry run reads against the draws it would start from and
  // creates neither the database nor its folder.
  const auto first = Tool("import --dry-run --replace " + (root / "results.csv").string());
  EXPECT_EQ(first.Status, 0) << first.Err;
  EXPECT_NE(first.Out.find("new draws: 2 (Wednesday February 19, 1997"), std::string::npos) << first.Out;
  EXPECT_FALSE(fs::exists(root / "data")) << "a dry run created " << (root / "data").string();
  ASSERT_EQ(Tool("info").Status, 0);
  const std::string before = ReadText(database);
  const auto dry = Tool("import --dry-run --replace " + (root / "results.csv").string());
  EXPECT_EQ(dry.Status, 0) << dry.Err;
  EXPECT_EQ(dry.Out,
            "read 3 columns: date (MM/DD/YYYY), numbers (one field, dashes), ignored (Jackpot); a header line, fields "
            "separated by commas\nnew draws: 2 (Wednesday February 19, 1997 to Saturday February 22, 1997)\n"
            "corrections: 1\n  draw 454 (Monday February 17, 1997), line 4: 8 15 16 23 25 -> 8 15 16 23 26\n"
            "unchanged: 0\nrefused lines: 0\ndry run: nothing was changed\n");
  EXPECT_EQ(ReadText(database), before);
  // Without --dry-run the same summary, then the import.
  const auto real = Tool("import --replace " + (root / "results.csv").string());
  EXPECT_EQ(real.Status, 0) << real.Err;
  // Only the text before "refused lines" is compared, because the ends differ by design: the dry
  // run closes with "nothing was changed" and the real import with its counts.
  EXPECT_EQ(real.Out.substr(0, real.Out.find("refused lines")), dry.Out.substr(0, dry.Out.find("refused lines")));
  EXPECT_TRUE(Tool("info").Out.starts_with("draws: 457\nnewest: Saturday February 22, 1997: 1 2 3 4 5\n"));
  // A dry run of a bad file lists its refused lines and changes nothing either.
  const std::string after = ReadText(database);
  // The date is a Sunday, on which no draw takes place, so the only row is refused.
  WriteText(root / "bad.csv", "Date,Numbers\n1997-02-23,1 2 3 4 5\n");
  const auto bad = Tool("import --dry-run " + (root / "bad.csv").string());
  EXPECT_NE(bad.Status, 0);
  EXPECT_NE(bad.Out.find("refused lines: 1; nothing would be imported"), std::string::npos) << bad.Out;
  EXPECT_NE(bad.Err.find("line 2: Sunday February 23, 1997 is not a draw day"), std::string::npos) << bad.Err;
  EXPECT_EQ(ReadText(database), after);
}

// Input that never ends or is not a file stops at a clear limit with nothing imported.
TEST_F(ToolTest, ImportReadsABoundedAmountFromAnySource) {
  ASSERT_EQ(Tool("info").Status, 0);
  const std::string before = ReadText(database);
  const auto device = Tool("import /dev/zero");
  EXPECT_NE(device.Status, 0);
  EXPECT_NE(device.Err.find("the device /dev/zero gives more than the 16 MiB an import reads"), std::string::npos)
      << device.Err;
  const auto pipe = Tool("import - < /dev/zero");
  EXPECT_NE(pipe.Err.find("standard input gives more than the 16 MiB"), std::string::npos) << pipe.Err;
  ASSERT_EQ(::mkfifo((root / "fifo").c_str(), 0600), 0);
  // A writer that never stops; it ends on SIGPIPE when the import closes the pipe.
  ASSERT_EQ(std::system(("yes 2>/dev/null >'" + (root / "fifo").string() + "' &").c_str()), 0);
  const auto fifo = Tool("import '" + (root / "fifo").string() + "'");
  EXPECT_NE(fifo.Status, 0);
  EXPECT_NE(fifo.Err.find("the pipe " + (root / "fifo").string() + " gives more than the 16 MiB"), std::string::npos)
      << fifo.Err;
  {
    std::ofstream huge(root / "huge.csv");
    // The size is 2 to the power of 32, or 4294967296 bytes; the 1 is a std::uintmax_t because
    // shifting a 32-bit int that far is undefined. A regular file's size is known beforehand, so
    // the message can name it, while a device or pipe is only said to give more than the limit.
    std::filesystem::resize_file(root / "huge.csv", std::uintmax_t{1} << 32);  // sparse: nothing is written
  }
  const auto huge = Tool("import " + (root / "huge.csv").string());
  EXPECT_NE(huge.Err.find("huge.csv holds 4294967296 bytes, more than the 16 MiB an import reads"), std::string::npos)
      << huge.Err;
  fs::create_directory(root / "folder.csv");
  const auto folder = Tool("import " + (root / "folder.csv").string());
  EXPECT_NE(folder.Err.find("folder.csv is a folder, not a file of results"), std::string::npos) << folder.Err;
  WriteText(root / "mac.csv", "Date,Numbers\r1997-02-19,1 2 3 4 5\r");
  const auto mac = Tool("import " + (root / "mac.csv").string());
  EXPECT_NE(mac.Err.find("line 1: the lines end in CR only (old Mac line ends)"), std::string::npos) << mac.Err;
  // Each of the six sources must end with the same assurance, whatever the reason for the refusal.
  for (const auto* run : {&device, &pipe, &fifo, &huge, &folder, &mac})
    EXPECT_NE(run->Err.find("nothing was imported"), std::string::npos) << run->Err;
  EXPECT_EQ(ReadText(database), before);
}

// A writer that has not finished: the cut last draw must not be stored.
TEST_F(ToolTest, AFileStillBeingWrittenIsNotImported) {
  ASSERT_EQ(Tool("info").Status, 0);
  const std::string before = ReadText(database);
  // The last row passes every other check: five different numbers between 1 and 35. Yet its final
  // 3 could be the first digit of 30 to 35, and only the missing line end gives that away, so the
  // whole file is refused, draw 455 included.
  const auto cut = Tool("import " + Csv("455,1997-02-19,1,2,3,4,5\n456,1997-02-22,6,7,8,9,3").string());
  EXPECT_NE(cut.Status, 0);
  EXPECT_NE(cut.Err.find("line 458: the last field may be cut short; the last line has no line end, so the file may "
                         "still be being written"),
            std::string::npos)
      << cut.Err;
  EXPECT_EQ(ReadText(database), before);
}

}  // namespace
}  // namespace kelvask
