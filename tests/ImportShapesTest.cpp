// Official results in every shape: the same draws written each way import to the same
// history; each mistake a user can make is named so that it can be mended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "history/CsvShape.h"
#include "history/CsvTokens.h"
#include "history/DrawCsv.h"
#include "history/ImportSummary.h"
#include "support/ResultShapes.h"
#include "tests/HandMadeHistory.h"

namespace kelvask {
namespace {

// The built-in draws are copied out once, on the first call; later calls return the same vector by
// const reference, so no plan can alter what the next test starts from. The index is the draw
// number: 455 draws, 0 to 454. The 455 written out in these tests is therefore both the stored
// count and the number of the first new draw, and has to move with the built-in history.
const std::vector<DrawRecord>& Stored() {
  static const auto archive = DrawHistory::Builtin().Archive();
  return archive;
}

// 20 draws: the last 5 stored ones, one of them corrected, and 15 new ones.
std::vector<ResultRow> TwentyDraws() {
  std::vector<ResultRow> rows;
  for (int d = 450; d < 470; ++d) {
    // Below 455 the row repeats the stored draw; from 455 on it is made up from the draw number.
    // The remainders keep the five numbers rising and within 1 to 35: the first stays in 1 to 7,
    // the third in 17 to 21, the last in 33 to 35. Draw 455 gives 1 9 17 27 33.
    DrawRecord record = d < 455 ? Stored()[static_cast<std::size_t>(d)] : MakeDraw(1 + d % 7, 9, 17 + d % 5, 27, 35 - d % 3);
    // Set after the choice above, so that it replaces the stored 2 3 20 32 34. This is the one
    // correction; 450, 451, 453 and 454 stay as stored and make up the four unchanged draws the
    // tests count.
    if (d == 452) record = MakeDraw(1, 5, 9, 13, 33);
    rows.push_back({d, record});
  }
  return rows;
}

// Builds the history the import must end with, without going through the importer: rows below 455
// overwrite their place in a copy of the stored draws, the others are appended. Appending relies
// on TwentyDraws() being in rising order without gaps, so that draw 455 lands at index 455 and the
// result holds 470 draws.
std::vector<DrawRecord> Expected() {
  auto archive = Stored();
  for (const auto& row : TwentyDraws()) {
    if (row.Draw < 455) archive[static_cast<std::size_t>(row.Draw)] = row.Record;
    else archive.push_back(row.Record);
  }
  return archive;
}

// With columns left empty the importer has to work out the shape from the text itself. The calls
// that pass false for replace hold no row that differs from a stored draw; texts with a
// correction, such as TwentyDraws(), go in with true.
ImportPlan Plan(const std::string& text, bool replace = true, const std::string& columns = {}) {
  return PlanImport(Stored(), text, {replace, columns});
}

// The 20 rows must split into 15 added, 1 corrected and 4 unchanged whatever the order, separators
// or date form of the shape. The trace names the shape in a failure, as the same checks run for
// all of them.
TEST(ImportShapes, EveryShapeOfTheSameDrawsImportsTheSameHistory) {
  for (const auto& shape : ResultShapes()) {
    SCOPED_TRACE(shape.Name);
    const auto plan = Plan(shape.Write(TwentyDraws()));
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list. A failed ASSERT also leaves the whole test, so the shapes after it are not tried
    // in that run.
    ASSERT_TRUE(plan.Errors.empty()) << plan.Errors.front();
    EXPECT_EQ(plan.Understood, shape.Understood);
    EXPECT_EQ(plan.Archive, Expected());
    EXPECT_EQ(plan.Added, 15);
    EXPECT_EQ(plan.Corrected, 1);
    EXPECT_EQ(plan.Unchanged, 4);
    // This has to be an ASSERT, since the next lines index the first correction.
    ASSERT_EQ(plan.Corrections.size(), 1u);
    EXPECT_EQ(plan.Corrections[0].Draw, 452);
    EXPECT_EQ(plan.Corrections[0].Old, Stored()[452]);
  }
}

// Holds the example files in docs to the shapes: the file must equal, byte for byte, what the
// shape writes for draws 451 to 454. A change to a shape's writer therefore needs its example
// rewritten too.
TEST(ImportShapes, TheExampleFilesReadAsTheirShape) {
  std::vector<ResultRow> last4;
  for (int d = 451; d < 455; ++d) last4.push_back({d, Stored()[static_cast<std::size_t>(d)]});
  for (const auto& shape : ResultShapes()) {
    // Our own export's example is the one the guide has always shown.
    const std::string name = shape.Name == std::string("export") ? "example-results" : "results-" + std::string(shape.Name);
    const std::filesystem::path file = std::string(KELVASK_SOURCE_DIR) + "/docs/" + name + ".csv";
    // Binary mode keeps CRLF line ends as they are in the file for the comparison. A file that
    // cannot be opened yields an empty text and so shows up as a difference below.
    std::ifstream in(file, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(text, shape.Write(last4)) << file << " is not the shape's example; rewrite it from ResultShapes()";
    // All four rows repeat stored draws, so importing an example over the built-in history changes
    // nothing.
    const auto plan = Plan(text, false);
    EXPECT_TRUE(plan.Errors.empty()) << file;
    EXPECT_EQ(plan.Unchanged, 4) << file;
  }
}

TEST(ImportShapes, TheSummaryListsWhatWouldChange) {
  const auto plan = Plan(ResultShapes()[3].Write(TwentyDraws()));
  const std::vector<std::string> expected = {
      "read 3 columns: date (MM/DD/YYYY), numbers (one field, dashes), ignored (Jackpot); a header line, fields "
      "separated by commas",
      "new draws: 15 (Wednesday February 19, 1997 to Monday March 24, 1997)",
      "corrections: 1",
      "  draw 452 (Wednesday February 12, 1997), line 19: 2 3 20 32 34 -> 1 5 9 13 33",
      "unchanged: 4",
      "refused lines: 0",
  };
  EXPECT_EQ(ImportSummaryLines(plan, 455), expected);
}

// Text is a std::string and not a plain pointer because the UTF-16 cases contain zero bytes, which
// would end a C string early. Error is one too, since some messages are put together with
// kExpectedShape.
struct Mistake {
  const char* What;
  std::string Text;
  std::string Error;  // the whole first error
};

TEST(ImportShapes, EachMistakeIsNamedSoItCanBeMended) {
  // The UTF-16 texts give their length (10 and 6 bytes) because they hold zero bytes. Their
  // literals are split after the byte order mark: in one piece, the D of "Date" would be read as a
  // further hex digit of \xFE.
  const Mistake cases[] = {
      {"not a draw day", "Date,Numbers\n1997-02-17,8 15 16 23 25\n1997-02-18,1 2 3 4 5\n",
       "line 3: Tuesday February 18, 1997 is not a draw day; the nearest draw days are Monday February 17, 1997 and "
       "Wednesday February 19, 1997"},
      {"before the first draw", "Date,Numbers\n1992-04-04,1 2 3 4 5\n",
       "line 2: Saturday April  4, 1992 is before the first draw, Saturday April 11, 1992"},
      {"after the calendar", "Date,Numbers\n2085-06-19,1 2 3 4 5\n",
       "line 2: Tuesday June 19, 2085 is after the last draw of the calendar, Saturday June 16, 2085"},
      {"not a day at all", "Date,Numbers\n1997-02-30,1 2 3 4 5\n", "line 2: date '1997-02-30' is not a day of the calendar"},
      {"a wrong weekday", "Date,Numbers\n\"Tuesday February 17, 1997\",1 2 3 4 5\n",
       "line 2: date 'Tuesday February 17, 1997' names the wrong weekday: Monday February 17, 1997"},
      {"a date of another form", "Date,Numbers\n02/19/1997,1 2 3 4 5\n1997-02-22,1 2 3 4 5\n",
       "line 3: date '1997-02-22' is not a date of the form MM/DD/YYYY"},
      {"two rows for one draw", "Date,Numbers\n02/19/1997,1 2 3 4 5\n02/22/1997,1 2 3 4 6\n02/19/1997,1 2 3 4 7\n",
       "line 4: draw 455 (Wednesday February 19, 1997) is on line 2 with 1 2 3 4 5 and on line 4 with 1 2 3 4 7"},
      {"a gap", "Date,Numbers\n02/24/1997,1 2 3 4 5\n02/19/1997,1 2 3 4 6\n",
       "line 2: the file has no row for draw 456 (Saturday February 22, 1997), the first missing draw: new draws must "
       "follow each other without gaps"},
      {"a gap after a refused line", "Date,Numbers\n02/19/1997,1 2 3 4 36\n02/22/1997,1 2 3 4 6\n",
       "line 2: number '36' is not a number from 1 to 35"},
      {"four numbers", "Date,Numbers\n02/19/1997,1-2-3-4\n",
       "line 2: numbers '1-2-3-4' are not five numbers apart by blanks or dashes"},
      {"two date columns", "Date,Draw Date,Numbers\n1997-02-19,1997-02-19,1 2 3 4 5\n",
       "line 1: the header names two date columns, 'Date' and 'Draw Date'; name the columns with --columns, one name "
       "per column in file order: date, numbers (one field), n1..n5, or - for a column to skip (for example --columns "
       "-,date,numbers)"},
      {"a headerless line of seven numbers", "454,1997-02-17,8,15,16,23,25\n",
       "line 1: the file has no header and the columns of its first line cannot be told apart (1 dates, 5 single "
       "numbers, 1 other fields); name the columns with --columns, one name per column in file order: date, numbers "
       "(one field), n1..n5, or - for a column to skip (for example --columns -,date,numbers)"},
      {"an unknown shape", "Day|Result\nMonday|8 15 16 23 25\n",
       "line 1: the header names no date column; expected " + std::string(kExpectedShape) +
           "; or name the columns with --columns, one name per column in file order: date, numbers (one field), "
           "n1..n5, or - for a column to skip (for example --columns -,date,numbers)"},
      {"CR-only line ends", "Date,Numbers\r1997-02-19,1 2 3 4 5\r",
       "line 1: the lines end in CR only (old Mac line ends); save the file with LF or CRLF line ends"},
      {"a two-digit year without a header", "02/19/97,1,2,3,4,5\n",
       "line 1: date '02/19/97' has a two-digit year; write the year with all four digits (02/17/1997 or 1997-02-17)"},
      {"a two-digit year under a header", "Date,N1,N2,N3,N4,N5\n2/19/97,1,2,3,4,5\n",
       "line 2: date '2/19/97' has a two-digit year; write the year with all four digits (02/17/1997 or 1997-02-17)"},
      {"a two-digit year first", "97-02-19;1;2;3;4;5\n",
       "line 1: date '97-02-19' has a two-digit year; write the year with all four digits (02/17/1997 or 1997-02-17)"},
      {"a two-digit year on a later line", "Date,Numbers\n02/19/1997,1 2 3 4 5\n02/22/97,1 2 3 4 6\n",
       "line 3: date '02/22/97' has a two-digit year; write the year with all four digits (02/17/1997 or 1997-02-17)"},
      {"a number out of range on a headerless first line", "1997-02-19,1,2,3,4,36\n",
       "line 1: number '36' is not a number from 1 to 35"},
      {"a long date cut in two by commas", "Wednesday February 19, 1997,1,2,3,4,5\n",
       "line 1: the date 'Wednesday February 19, 1997' is cut in two at its comma, which also separates the fields; put the date in quotes or separate the fields by semicolons or tabs"},
      {"a long date cut in two under a header", "Date,N1,N2,N3,N4,N5\nWednesday February 19, 1997,1,2,3,4,5\n",
       "line 2: the date 'Wednesday February 19, 1997' is cut in two at its comma, which also separates the fields; put the date in quotes or separate the fields by semicolons or tabs"},
      {"a number column beyond the fifth", "Date,N1,N2,N3,N4,N5,N6\n1997-02-19,1,2,3,4,5,6\n",
       "line 1: the header names a number column beyond the fifth, 'N6': a file of a game that draws more than five numbers cannot be imported; name the columns with --columns, one name per column in file order: date, numbers (one field), n1..n5, or - for a column to skip (for example --columns -,date,numbers)"},
      {"a sixth ball", "Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6\n1997-02-19,1,2,3,4,5,6\n",
       "line 1: the header names a number column beyond the fifth, 'Ball 6': a file of a game that draws more than five numbers cannot be imported; name the columns with --columns, one name per column in file order: date, numbers (one field), n1..n5, or - for a column to skip (for example --columns -,date,numbers)"},
      {"six numbers on a headerless first line", "1997-02-19,1,2,3,4,5,6\n",
       "line 1: the first line holds a date and 6 numbers, not five: a file of a game that draws more than five "
       "numbers cannot be imported; name the columns with --columns, one name per column in file order: date, numbers "
       "(one field), n1..n5, or - for a column to skip (for example --columns -,date,numbers)"},
      {"a date of an unknown form on a headerless line", "19.02.1997,1,2,3,4,5\n",
       "line 1: the first line holds numbers but no date of the forms YYYY-MM-DD, MM/DD/YYYY or Weekday Month D, YYYY; expected " + std::string(kExpectedShape) +
           "; or name the columns with --columns, one name per column in file order: date, numbers (one field), "
           "n1..n5, or - for a column to skip (for example --columns -,date,numbers)"},
      {"a date with a time of day", "1997-02-19 00:00:00;01-02-03-04-05\n",
       "line 1: the first line holds numbers but no date of the forms YYYY-MM-DD, MM/DD/YYYY or Weekday Month D, YYYY; expected " + std::string(kExpectedShape) +
           "; or name the columns with --columns, one name per column in file order: date, numbers (one field), "
           "n1..n5, or - for a column to skip (for example --columns -,date,numbers)"},
      {"UTF-16 text", std::string("\xFF\xFE" "D\0a\0t\0e\0", 10),
       "line 1: the file is UTF-16 text (as a spreadsheet saves \"Unicode text\"); save it as CSV in UTF-8"},
      {"UTF-16 text, big-endian", std::string("\xFE\xFF" "\0D\0a", 6),
       "line 1: the file is UTF-16 text (as a spreadsheet saves \"Unicode text\"); save it as CSV in UTF-8"},
      {"a zero on a headerless first line", "1997-02-19,0,2,3,4,5\n", "line 1: number '0' is not a number from 1 to 35"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const auto plan = Plan(c.Text);
    ASSERT_FALSE(plan.Errors.empty());
    EXPECT_EQ(plan.Errors.front(), c.Error);
    EXPECT_TRUE(plan.Archive.empty());
    EXPECT_TRUE(plan.Corrections.empty());
  }
}

TEST(ImportShapes, ColumnsNameWhatDetectionCannotTell) {
  // The first row is the one refused above as a headerless line of seven numbers; naming the
  // columns is what makes it readable. It repeats stored draw 454, so only 455 counts as added.
  const std::string text = "454,1997-02-17,8,15,16,23,25\n455,1997-02-19,1,2,3,4,5\n";
  const auto plan = Plan(text, false, "-,date,n1,n2,n3,n4,n5");
  ASSERT_TRUE(plan.Errors.empty()) << plan.Errors.front();
  EXPECT_EQ(plan.Understood, "read 7 columns: ignored, date (YYYY-MM-DD), numbers (five fields); no header line, fields separated by commas");
  EXPECT_EQ(plan.Added, 1);
  // The skipped first column holds February 20, a Thursday and no draw day. The plan can only
  // succeed if that column is left unread and the date comes from the second.
  const auto twoDates = Plan("Date,Draw Date,Numbers\n1997-02-20,1997-02-19,1 2 3 4 5\n", false, "-,date,numbers");
  ASSERT_TRUE(twoDates.Errors.empty()) << twoDates.Errors.front();
  EXPECT_EQ(twoDates.Archive.back(), MakeDraw(1, 2, 3, 4, 5));
  EXPECT_EQ(Plan(text, false, "date,numbers,x").Errors.front(),
            "--columns: 'x' is not a column name (date, numbers, n1..n5, draw or -)");
  EXPECT_TRUE(Plan(text, false, "-,date,n1,n2,n3,n4").Errors.front().starts_with("line 1: --columns names 4 of the five"));
}

TEST(ImportShapes, AnUnfinishedLastLineIsRefusedUnlessItIsWhole) {
  const std::string head = "Draw Date,Winning Numbers\n02/19/1997,01-02-03-04-05\n";
  // Cut inside the last number ("35" as "3"), the day of a date, our own export's last number:
  // each still a valid row, but one that could go on.
  for (const auto& cut : std::vector<std::string>{head + "02/22/1997,06-07-08-09-3", "Numbers,Date\n6 7 8 9 10,1997-02-1",
                                "draw,date,n1,n2,n3,n4,n5\n455,1997-02-19,1,2,4,5,3"}) {
    // In all three texts the last field could still take a digit: 3 could become 30 to 35, and
    // 1997-02-1 could become 1997-02-19. One error is expected, so the row must have no other
    // complaint.
    const auto plan = Plan(cut);
    ASSERT_EQ(plan.Errors.size(), 1u) << cut;
    EXPECT_TRUE(plan.Errors[0].ends_with(": the last field may be cut short; the last line has no line end, so the "
                                         "file may still be being written")) << plan.Errors[0];
  }
  // Here the row is already wrong as it stands, with only four usable numbers. Its own error is
  // kept and the hint about the missing line end is added to it. at(0) throws if there is no
  // error, which fails the test instead of reading past the list.
  const auto fewer = Plan(head + "02/22/1997,01-02-03-0");
  EXPECT_EQ(fewer.Errors.at(0), "line 3: numbers '01-02-03-0' are not five numbers apart by blanks or dashes; the last "
                                "line has no line end, so the file may still be being written");
  // A last line that is whole in every field is good without its line end.
  for (const auto& whole : std::vector<std::string>{head + "02/22/1997,01-02-03-04-35",
                                                   "Date,Numbers,Jackpot\n02/19/1997,01-02-03-04-09,100000",
                                  "Date,Numbers\n\"1997-02-19\",\"3 4 5 6 7\"", "Numbers,Date\n6 7 8 9 10,1997-02-19"}) {
    // These last fields cannot hide a cut that matters: 35 and the day 19 have no room for another
    // digit, the quoted field has its closing quote, and the jackpot is a column the import
    // ignores.
    const auto plan = Plan(whole);
    EXPECT_TRUE(plan.Errors.empty()) << whole << ": " << plan.Errors.front();
  }
  // A CRLF file cut between the CR and the LF of its last line is unfinished, not of mixed line ends.
  const std::string crlf = "Date,Numbers\r\n02/19/1997,01-02-03-04-05\r\n";
  // The lone CR does not make the line complete: the 3 before it is still judged as a number that
  // could go on.
  EXPECT_EQ(Plan(crlf + "02/22/1997,06-07-08-09-3\r").Errors.at(0),
            "line 3: the last field may be cut short; the last line has no line end, so the file may still be being "
            "written");
  // With a 10 in the same place the row is whole. The CR must be dropped and not read as part of
  // the number, and draws 455 and 456 are both added.
  const auto whole = Plan(crlf + "02/22/1997,06-07-08-09-10\r");
  EXPECT_TRUE(whole.Errors.empty()) << whole.Errors.front();
  EXPECT_EQ(whole.Added, 2);
}

TEST(ImportShapes, FourteenThousandRowsNewestFirstInOneGo) {
  std::vector<ResultRow> rows;
  // Draw numbers start at 0, so the last defined draw is 14280 and the calendar holds 14281. The
  // made-up draws stay in rising order, as 1 + d % 30 is at most 30; draw 455 becomes 6 31 32 33
  // 34.
  for (int d = 0; d <= kLastDefinedDraw; ++d)
    rows.push_back({d, d < 455 ? Stored()[static_cast<std::size_t>(d)] : MakeDraw(1 + d % 30, 31, 32, 33, 34)});
  const auto plan = Plan(ResultShapes()[3].Write(rows), false);
  ASSERT_TRUE(plan.Errors.empty()) << plan.Errors.front();
  EXPECT_EQ(plan.Archive.size(), 14281u);
  EXPECT_EQ(plan.Added, 14281 - 455);
}

// A spreadsheet saves its empty rows as bare delimiters: they are blank lines, anywhere.
TEST(ImportShapes, RowsOfEmptyFieldsAreBlankLines) {
  // The texts cover the three delimiters, fields of blanks or empty quotes, and a row with more
  // delimiters than the header. In the last one an empty row comes first, so the shape has to be
  // told from the first row that holds something.
  for (const std::string& text :
       {std::string("Date,N1,N2,N3,N4,N5\n,,,,,\n1997-02-19,1,2,3,4,5\n,,,,,\n , ,,,,\n\"\",\"\",,,,\n"),
        std::string("Date;Numbers\r\n1997-02-19;1 2 3 4 5\r\n;\r\n;\r\n"),
        std::string("Date\tNumbers\n1997-02-19\t1 2 3 4 5\n\t\n\t\t\n"), std::string(",,,,,\n1997-02-19,1,2,3,4,5\n")}) {
    const auto plan = Plan(text, false);
    EXPECT_TRUE(plan.Errors.empty()) << text << ": " << plan.Errors.front();
    EXPECT_EQ(plan.Added, 1) << text;
  }
  // A row with something in it is still a row.
  EXPECT_EQ(Plan("Date,N1,N2,N3,N4,N5\n1997-02-19,1,2,3,4,5\n,,,,,x\n", false).Errors.at(0),
            "line 3: date '' is not a date of the form YYYY-MM-DD");
}

// Within the size limit a file may still hold millions of lines (blank, or each refused), and
// each line read costs far more memory than its bytes: the lines are bounded too, far above
// the 14,282 of a whole calendar.
TEST(ImportShapes, TooManyLinesOrFieldsAreRefusedBeforeTheyAreRead) {
  // One line more than the limit. The single error shows that the count is refused as a whole and
  // not line by line.
  const auto blank = Plan(std::string(kImportLineLimit + 1, '\n'));
  ASSERT_EQ(blank.Errors.size(), 1u);
  EXPECT_EQ(blank.Errors[0], "the file has more than " + std::to_string(kImportLineLimit) +
                                 " lines, the most an import reads (the whole draw calendar takes 14,282)");
  // The header and kImportLineLimit rows again make one line too many. Every row falls on a
  // Tuesday and would be refused by itself, so getting the same single error as above shows that
  // the count is checked before the rows.
  std::string refused = "Date,Numbers\n";
  for (std::size_t i = 0; i < kImportLineLimit; ++i) refused += "1997-02-18,1 2 3 4 5\n";
  EXPECT_EQ(Plan(refused).Errors, blank.Errors);
  // One line of millions of short fields is bounded as well, on the first line and on later ones.
  std::string wide;
  // Each "x," adds a delimiter, and the empty field after the last one brings the line to one
  // field over the limit.
  for (std::size_t i = 0; i < kCsvFieldLimit; ++i) wide += "x,";
  EXPECT_EQ(Plan(wide + "\n").Errors, std::vector<std::string>{"line 1: the line has more than " +
                                                                std::to_string(kCsvFieldLimit) + " fields"});
  EXPECT_EQ(Plan("Date,Numbers\n" + wide + "\n").Errors,
            std::vector<std::string>{"line 2: the line has more than " + std::to_string(kCsvFieldLimit) + " fields"});
  // Just below the limit, lines are read as always.
  EXPECT_EQ(Plan(std::string(kImportLineLimit - 1, '\n')).Errors.at(0).substr(0, 25), "line 1: the file is empty");
}

}  // namespace
}  // namespace kelvask
