// The readers a checker uses beside the program that writes the history: single draws as
// another program reads them, and the whole history as the next start reads it, both over a
// real database file that the program keeps open and commits to meanwhile.
#include <gtest/gtest.h>

#include <filesystem>

#include "history/StoredHistory.h"
#include "tests/HandMadeHistory.h"
#include "tests/HistoryTables.h"
#include "tests/SqlOnFile.h"
#include "tests/TempFolder.h"

namespace kelvask {
namespace {

namespace fs = std::filesystem;

class StoredReadersTest : public TempFolderTest {
 protected:
  StoredReadersTest() : TempFolderTest("kelvask-readers-") {}
  void SetUp() override {
    TempFolderTest::SetUp();
    path = root / "history.sqlite";
    program = OpenStoredHistory(path.string());
    ASSERT_EQ(program.Problem, "");
  }
  HistoryStore& Store() { return *program.Store; }
  // What a start finds there now, next to what the reader finds.
  void ExpectReadAsAStartReads(StoredHistoryReader& reader) {
    const StoredRead read = reader.Read();
    const StoredHistory start = OpenStoredHistory(path.string());
    ASSERT_EQ(read.Problem, start.Problem);
    EXPECT_EQ(HistoryTables(read.History), HistoryTables(start.Store->History()));
  }

  fs::path path;
  StoredHistory program;  // the program that keeps the file open and commits to it
};

TEST_F(StoredReadersTest, ADrawIsReadWhetherStoredOrNotWithTheHighestDrawBeside) {
  ASSERT_TRUE(Store().CommitDraw(209, MakeDraw(3, 9, 17, 22, 31)).Stored);
  const int last = Store().History().TotalDraws() - 1;
  StoredDrawReader reader(path.string());
  struct Case {
    int Draw;
    bool Found;
  };
  for (const Case c : {Case{last, true}, Case{0, true}, Case{last - 208, true}, Case{last + 1, false},
                       Case{-1, false}, Case{100000, false}}) {
    SCOPED_TRACE(c.Draw);
    const StoredDraw stored = reader.Read(c.Draw);
    EXPECT_EQ(stored.Problem, "");
    EXPECT_EQ(stored.Found, c.Found);
    EXPECT_EQ(stored.LastDraw, last);
    if (c.Found) {
      EXPECT_EQ(stored.Numbers, Store().History().Archive(c.Draw));
    }
  }
  // The connection is kept, and sees the next commit.
  ASSERT_TRUE(Store().CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored);
  const StoredDraw next = reader.Read(last + 1);
  EXPECT_TRUE(next.Found);
  EXPECT_EQ(next.LastDraw, last + 1);
  EXPECT_EQ(next.Numbers, MakeDraw(1, 2, 3, 4, 5));
}

TEST_F(StoredReadersTest, TheWholeHistoryIsReadAsTheNextStartReadsItAfterEveryCommit) {
  StoredHistoryReader reader(path.string());
  ExpectReadAsAStartReads(reader);
  ASSERT_TRUE(Store().CommitDraw(209, MakeDraw(3, 9, 17, 22, 31)).Stored);
  ExpectReadAsAStartReads(reader);
  ASSERT_TRUE(Store().CommitDraw(100, MakeDraw(2, 4, 6, 8, 10)).Stored);
  ExpectReadAsAStartReads(reader);
  EXPECT_EQ(HistoryTables(reader.Read().History), HistoryTables(Store().History()));
  // A commit of another program behind the back of the one that keeps the file open.
  RunSql(path, "UPDATE draws SET (n1, n2, n3, n4, n5) = (1, 2, 3, 4, 6) WHERE draw = 7");
  ExpectReadAsAStartReads(reader);
  EXPECT_EQ(reader.Read().History.Archive(7), MakeDraw(1, 2, 3, 4, 6));
}

// A kept connection would go on with the schema it parsed once; a start parses it from the
// file. Pointing the draws' table at the journal's pages without raising the schema's cookie
// shows which of the two the reader does.
TEST_F(StoredReadersTest, TheSchemaIsReadFromTheFileAtEveryRead) {
  ASSERT_TRUE(Store().CommitDraw(209, MakeDraw(3, 9, 17, 22, 31)).Stored);
  StoredHistoryReader reader(path.string());
  ASSERT_EQ(reader.Read().Problem, "");
  RunSql(path,
         "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET rootpage = (SELECT rootpage FROM sqlite_schema "
         "WHERE name = 'changes') WHERE name = 'draws'");
  const StoredRead read = reader.Read();
  EXPECT_NE(read.Problem, "");
  EXPECT_EQ(read.Problem, OpenStoredHistory(path.string()).Problem);
}

TEST_F(StoredReadersTest, AFileRemovedOrReplacedAtThePathIsWhatTheReaderFinds) {
  StoredHistoryReader reader(path.string());
  ASSERT_EQ(reader.Read().Problem, "");
  // Another history, with a draw of its own, takes the file's place.
  const fs::path other = root / "other.sqlite";
  {
    const StoredHistory made = OpenStoredHistory(other.string());
    ASSERT_EQ(made.Problem, "");
    ASSERT_TRUE(made.Store->CommitDraw(209, MakeDraw(5, 6, 7, 8, 9)).Stored);
  }
  fs::rename(other, path);
  const StoredRead replaced = reader.Read();
  ASSERT_EQ(replaced.Problem, "");
  EXPECT_EQ(replaced.History.Archive().back(), MakeDraw(5, 6, 7, 8, 9));
  ExpectReadAsAStartReads(reader);

  fs::remove(path);
  const StoredRead removed = reader.Read();
  EXPECT_TRUE(removed.Problem.starts_with(path.string() + ": the file cannot be reached")) << removed.Problem;
}

TEST_F(StoredReadersTest, AFileThatIsNoHistoryIsRefusedInTheWordsOfAStart) {
  StoredHistoryReader reader(path.string());
  ASSERT_EQ(reader.Read().Problem, "");
  RunSql(path, "PRAGMA application_id = 7");
  const StoredRead read = reader.Read();
  EXPECT_NE(read.Problem, "");
  EXPECT_EQ(read.Problem, OpenStoredHistory(path.string()).Problem);
}

}  // namespace
}  // namespace kelvask
