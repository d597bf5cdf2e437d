// Bad files the program may be given: history databases damaged in ways the stored-history
// tests do not cover, and CSV files for import that are not CSV at all or are cut short.
// Each is reported with a message that names the file (and, for CSV, the line) and is left
// byte for byte as it was, with nothing stored.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>

#include "history/DrawCsv.h"
#include "history/StoredHistory.h"
#include "tests/TempFolder.h"

namespace kelvask {
namespace {

namespace fs = std::filesystem;
using Bytes = std::string;

Bytes ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

Bytes RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 dice(seed);
  Bytes bytes(size, '\0');
  for (auto& b : bytes) b = static_cast<char>(dice() & 0xFF);
  return bytes;
}

// Replaces the one occurrence of `from` by `to` (same length).
Bytes Patched(Bytes bytes, const Bytes& from, const Bytes& to) {
  const auto at = bytes.find(from);
  EXPECT_NE(at, Bytes::npos) << "pattern not found";
  EXPECT_EQ(bytes.find(from, at + 1), Bytes::npos) << "pattern found twice";
  if (at != Bytes::npos) bytes.replace(at, to.size(), to);
  return bytes;
}

// A draw's record as SQLite stores it in the table: payload size, rowid (one byte for
// draws below 128), a header of six serial types (NULL for the rowid alias, five 8-bit
// integers), then the numbers.
Bytes Cell(int draw, const DrawRecord& numbers) {
  Bytes cell = {0x0C, static_cast<char>(draw), 0x07, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01};
  for (auto n : numbers.Numbers) cell.push_back(static_cast<char>(n));
  return cell;
}

class BadFileTest : public TempFolderTest {
 protected:
  BadFileTest() : TempFolderTest("kelvask-badfile-") {}
  void SetUp() override {
    TempFolderTest::SetUp();
    database = root / "data" / "kelvask" / "history.sqlite";
  }

  std::vector<std::string> Listing(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path database;
};

struct DatabaseCase {
  const char* Name;
  std::function<Bytes(const Bytes& valid)> Make;
  std::vector<const char*> Problems;  // the message holds one of these
};

TEST_F(BadFileTest, DamagedDatabasesAreNamedAndLeftAsTheyWere) {
  { auto first = OpenStoredHistory(database.string()); }
  const Bytes valid = ReadBytes(database);
  ASSERT_EQ(valid.size() % 4096, 0u);
  const auto builtin = DrawHistory::Builtin();
  const DrawRecord draw0 = builtin.Archive(0), draw1 = builtin.Archive(1), draw2 = builtin.Archive(2);
  const DatabaseCase cases[] = {
      {"random bytes", [](const Bytes& v) { return RandomBytes(v.size(), 1); }, {"not an SQLite database"}},
      {"zeros", [](const Bytes& v) { return Bytes(v.size(), '\0'); }, {"not an SQLite database"}},
      {"random pages after a valid header",
       [](const Bytes& v) { return v.substr(0, 100) + RandomBytes(v.size() - 100, 2); }, {"damaged"}},
      {"random pages after the first",
       [](const Bytes& v) { return v.substr(0, 4096) + RandomBytes(v.size() - 4096, 3); }, {"damaged"}},
      {"cut at a page boundary", [](const Bytes& v) { return v.substr(0, v.size() - 4096); }, {"damaged"}},
      {"a number out of range",
       [&](const Bytes& v) {
         return Patched(v, Cell(0, draw0), Cell(0, DrawRecord{{5, 11, 12, 25, 36}}));
       },
       {"draw 0"}},
      {"numbers out of order",
       [&](const Bytes& v) {
         return Patched(v, Cell(0, draw0), Cell(0, DrawRecord{{30, 11, 12, 25, 5}}));
       },
       {"draw 0"}},
      {"a draw index repeated",
       [&](const Bytes& v) { return Patched(v, Cell(1, draw1), Cell(0, draw1)); }, {"damaged", "draw 1"}},
      {"draw indexes out of order",
       [&](const Bytes& v) {
         return Patched(Patched(v, Cell(1, draw1), Cell(2, draw1)), Cell(2, draw2), Cell(1, draw2));
       },
       {"damaged"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const Bytes bad = c.Make(valid);
    ASSERT_NE(bad, valid);
    WriteBytes(database, bad);
    const auto listing = Listing(database.parent_path());
    {
      auto stored = OpenStoredHistory(database.string());
      EXPECT_TRUE(stored.Problem.starts_with(database.string() + ": ")) << stored.Problem;
      EXPECT_TRUE(std::any_of(c.Problems.begin(), c.Problems.end(),
                              [&](const char* p) { return stored.Problem.find(p) != std::string::npos; }))
          << stored.Problem;
      EXPECT_EQ(stored.Store->History().Archive(), builtin.Archive());
      const auto refused = stored.Store->CommitDraw(209, DrawRecord{{1, 2, 3, 4, 5}});
      EXPECT_FALSE(refused.Stored);
      EXPECT_NE(refused.Reason.find(database.string()), std::string::npos) << refused.Reason;
    }
    EXPECT_TRUE(ReadBytes(database) == bad) << "the file was changed";
    EXPECT_EQ(Listing(database.parent_path()), listing);
  }
}

// Opening reads every draw but not every page; the journal's tree is walked too, so damage
// there is named when the file is opened, not found by the next save.
TEST_F(BadFileTest, ADamagedPageOfTheChangeJournalIsNamedAtOpen) {
  const Bytes marker = "journal-page-marker.csv";
  {
    auto first = OpenStoredHistory(database.string());
    auto archive = first.Store->History().Archive();
    archive.push_back(DrawRecord{{1, 2, 3, 4, 5}});
    ASSERT_TRUE(first.Store->ReplaceArchive(archive, ChangeNote(ChangeKind::Import, marker)).Stored);
  }
  Bytes bad = ReadBytes(database);
  const auto at = bad.find(marker);
  ASSERT_NE(at, Bytes::npos);
  ASSERT_GE(at, 4096u);
  bad[at / 4096 * 4096] = '\xFF';  // the page's kind: no b-tree page has it
  WriteBytes(database, bad);
  {
    auto stored = OpenStoredHistory(database.string());
    EXPECT_NE(stored.Problem.find("damaged"), std::string::npos) << stored.Problem;
    EXPECT_FALSE(stored.Store->CommitDraw(209, DrawRecord{{6, 7, 8, 9, 10}}).Stored);
  }
  EXPECT_TRUE(ReadBytes(database) == bad) << "the file was changed";
}

struct ToolRun {
  int Status;
  std::string Out, Err;
};

struct CsvCase {
  const char* Name;
  Bytes Text;
  const char* Error;  // what follows "FILE: "
};

// Each bad CSV goes through kelvask-tool import; the database must not change at all.
TEST_F(BadFileTest, BadCsvFilesAreNamedByFileAndLineAndImportNothing) {
  auto tool = [this](const std::string& arguments) {
    const auto out = root / "out.txt", err = root / "err.txt";
    const std::string command = "XDG_DATA_HOME='" + (root / "data").string() + "' '" KELVASK_TOOL "' " + arguments +
                                " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    return ToolRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(out), ReadBytes(err)};
  };
  ASSERT_EQ(tool("info").Status, 0);
  const Bytes before = ReadBytes(database);
  std::ostringstream exported;
  WriteDrawCsv(DrawHistory::Builtin().Archive(), exported);
  const Bytes good = exported.str();
  const CsvCase cases[] = {
      {"random bytes", RandomBytes(3000, 4), "line "},
      {"a database given as CSV", before, "line 1: a NUL byte: this is not a text file"},
      {"cut in the middle of a row", good + "455,1997-02-19,1,2", "line 457: expected 7 fields, found 4"},
      {"a NUL byte in a number", good + Bytes("455,1997-02-19,1,2,3\0,4,5\n", 26), "line 457: a NUL byte"},
      {"a very long row", good + "455,1997-02-19,1,2,3,4," + Bytes(100000, '5') + "\n",
       "line 457: number '55555"},
      {"new draws with a gap", good + "457,1997-02-24,1,2,3,4,5\n455,1997-02-19,1,2,3,4,5\n",
       "line 457: the file has no row for draw 456 (Saturday February 22, 1997)"},
      {"only a header", "draw,date,n1,n2\n", "line 1: the header names 2 of the five number columns"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const fs::path file = root / "import.csv";
    WriteBytes(file, c.Text);
    const auto run = tool("import '" + file.string() + "'");
    EXPECT_NE(run.Status, 0);
    EXPECT_NE(run.Err.find(file.string() + ": " + c.Error), std::string::npos) << run.Err.substr(0, 400);
    EXPECT_NE(run.Err.find("nothing was imported"), std::string::npos) << run.Err.substr(0, 400);
    EXPECT_TRUE(ReadBytes(database) == before) << "the database changed";
    EXPECT_TRUE(ReadBytes(file) == c.Text) << "the CSV file changed";
  }
  // Not a file at all.
  fs::create_directory(root / "folder.csv");
  const auto folder = tool("import '" + (root / "folder.csv").string() + "'");
  EXPECT_NE(folder.Status, 0);
  EXPECT_NE(folder.Err.find((root / "folder.csv").string()), std::string::npos) << folder.Err;
  EXPECT_TRUE(ReadBytes(database) == before);
}

}  // namespace
}  // namespace kelvask
