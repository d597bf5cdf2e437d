#include "history/DrawCsv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "history/Calendar.h"
#include "tests/HandMadeHistory.h"

namespace kelvask {
namespace {

// The built-in archive is only the starting point here: the planned result comes back in the
// plan's own Archive, so one call does not affect the next. With replace left false, a row that
// differs from a stored draw is an error.
ImportPlan Plan(const std::string& text, bool replace = false) {
  return PlanImport(DrawHistory::Builtin().Archive(), text, {replace, {}});
}

// Draw 0 is a Saturday and the early draws are a week apart. Draw 126 is already past the change
// to two a week: 126 weeks after draw 0 would be 1994-09-10, not 1994-09-03. Draw 2807 falls on a
// leap day, and 14280 is the last draw of the calendar.
TEST(DrawCsv, IsoDatesFollowTheSchedule) {
  EXPECT_EQ(IsoDateOfDraw(0), "1992-04-11");
  EXPECT_EQ(IsoDateOfDraw(126), "1994-09-03");
  EXPECT_EQ(IsoDateOfDraw(455), "1997-02-19");
  EXPECT_EQ(IsoDateOfDraw(2807), "2012-02-29");
  EXPECT_EQ(IsoDateOfDraw(14280), "2085-06-16");
}

// The dates are worked out once for the whole calendar: every draw's date must still be the
// one its schedule gives, the ends of the calendar standing for anything beyond them, and an
// export of the whole calendar must be line for line what the schedule says.
TEST(DrawCsv, EveryDrawOfTheCalendarKeepsItsScheduledDate) {
  // Builds the expected text from DateOfDraw, apart from the text IsoDateOfDraw returns. Ten
  // characters and the closing null fit in the 16 bytes for a four-digit year.
  const auto printed = [](int n) {
    const auto date = DateOfDraw(n);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
    return std::string(text);
  };
  // Indices on both sides of each end, and some far outside, which must give an end's date rather
  // than read past the calendar.
  for (int n : {-100000, -1, 0, 1, 455, 2807, kLastDefinedDraw - 1, kLastDefinedDraw, kLastDefinedDraw + 1, 1 << 30})
    EXPECT_EQ(IsoDateOfDraw(n), printed(n)) << n;
  // The size is one more than the last index because draws count from 0. Each record holds the
  // same numbers, so only the index and the date differ from row to row.
  std::vector<DrawRecord> calendar(static_cast<std::size_t>(kLastDefinedDraw) + 1, MakeDraw(1, 9, 10, 34, 35));
  std::istringstream lines(DrawCsvText(calendar));
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, kCsvHeader);
  for (int n = 0; n <= kLastDefinedDraw; ++n) {
    ASSERT_TRUE(std::getline(lines, line)) << n;
    ASSERT_EQ(line, std::to_string(n) + "," + printed(n) + ",1,9,10,34,35");
  }
  // Nothing may follow the last draw's row, not even an empty line.
  EXPECT_FALSE(std::getline(lines, line));
}

TEST(DrawCsv, ExportReadsBackUnchanged) {
  std::ostringstream out;
  WriteDrawCsv(DrawHistory::Builtin().Archive(), out);
  const std::string text = out.str();
  EXPECT_TRUE(text.starts_with("draw,date,n1,n2,n3,n4,n5\n0,1992-04-11,5,11,12,25,30\n1,1992-04-18,4,5,8,10,33\n"));
  EXPECT_TRUE(text.ends_with("\n454,1997-02-17,8,15,16,23,25\n"));
  // Importing the export over the archive it came from must find all 455 rows equal to what is
  // stored, which also proves that dates and number order survive the trip.
  const auto plan = Plan(text);
  EXPECT_TRUE(plan.Errors.empty());
  EXPECT_EQ(plan.Unchanged, 455);
  EXPECT_EQ(plan.Added + plan.Corrected, 0);
  EXPECT_EQ(plan.Archive, DrawHistory::Builtin().Archive());
}

TEST(DrawCsv, NewDrawsInEitherHeaderForm) {
  // The third header starts with a UTF-8 byte order mark. Its literal is split in two because a
  // hex escape takes in as many hex digits as follow, and the d of "draw" is one.
  for (const std::string header : {"draw,date,n1,n2,n3,n4,n5", "draw,n1,n2,n3,n4,n5", "\xEF\xBB\xBF" "draw,n1,n2,n3,n4,n5"}) {
    const bool dated = header.find("date") != std::string::npos;
    // Rows end in CR LF except the last, which ends in LF alone, so both endings are met in one
    // text. Row 454 repeats the stored draw and counts as unchanged; 455 and 456 are the two
    // added.
    const std::string text = header + "\r\n454," + (dated ? "1997-02-17," : "") + "8,15,16,23,25\r\n455," +
                             (dated ? "1997-02-19," : "") + "30,2,17,9,1\r\n456," + (dated ? "1997-02-22," : "") +
                             "3,4,5,6,7\n";
    const auto plan = Plan(text);
    ASSERT_TRUE(plan.Errors.empty()) << plan.Errors.front();
    EXPECT_EQ(plan.Added, 2);
    EXPECT_EQ(plan.Unchanged, 1);
    ASSERT_EQ(plan.Archive.size(), 457u);
    EXPECT_EQ(plan.Archive[455], MakeDraw(1, 2, 9, 17, 30));  // numbers in any order are sorted
    EXPECT_EQ(plan.Archive[456], MakeDraw(3, 4, 5, 6, 7));
  }
}

TEST(DrawCsv, CorrectionsNeedReplace) {
  // Draw 3 gets five other numbers, while draw 454 differs only in its last one, 26 for the stored
  // 25. Both are differences from stored draws, so each needs its own error.
  const std::string text = "draw,date,n1,n2,n3,n4,n5\n3,1992-05-02,1,2,3,4,5\n454,1997-02-17,8,15,16,23,26\n";
  const auto refused = Plan(text);
  ASSERT_EQ(refused.Errors.size(), 2u);
  EXPECT_EQ(refused.Errors[0],
            "line 2: draw 3 is stored as 12 17 23 28 33, the file has 1 2 3 4 5 (--replace corrects stored draws)");
  // One error is enough to withhold the whole archive, so a caller cannot store part of a refused
  // file.
  EXPECT_TRUE(refused.Archive.empty());
  const auto replaced = Plan(text, true);
  ASSERT_TRUE(replaced.Errors.empty());
  EXPECT_EQ(replaced.Corrected, 2);
  EXPECT_EQ(replaced.Archive[3], MakeDraw(1, 2, 3, 4, 5));
  EXPECT_EQ(replaced.Archive[454], MakeDraw(8, 15, 16, 23, 26));
  // Corrections replace records in place: the archive is as long as before.
  EXPECT_EQ(replaced.Archive.size(), 455u);
}

// Rows of the export's shape are mostly read straight from their bytes: those written
// otherwise than the export writes them must still give the draw they name.
TEST(DrawCsv, RowsOfTheExportShapeWrittenOtherwiseGiveTheSameDraw) {
  // The variants are blanks around fields, leading zeros, numbers in descending order, quoted
  // fields and a last line without a line end.
  for (const std::string line : {"456,1997-02-22,1,2,3,4,5\n", " 456 , 1997-02-22 ,1, 2,3 ,4,5\n",
                                 "00456,1997-02-22,01,002,3,4,5\n", "456,1997-02-22,5,4,3,2,1\n",
                                 "\"456\",\"1997-02-22\",1,2,3,4,\"5\"\n", "456,1997-02-22,1,2,3,4,5"}) {
    const auto plan = Plan("draw,date,n1,n2,n3,n4,n5\n455,1997-02-19,1,2,3,4,35\n" + line);
    ASSERT_TRUE(plan.Errors.empty()) << line << ": " << plan.Errors.front();
    EXPECT_EQ(plan.Added, 2) << line;
    ASSERT_EQ(plan.Archive.size(), 457u) << line;
    EXPECT_EQ(plan.Archive[455], MakeDraw(1, 2, 3, 4, 35)) << line;
    EXPECT_EQ(plan.Archive[456], MakeDraw(1, 2, 3, 4, 5)) << line;
    ASSERT_EQ(plan.Lines.size(), 2u);
    EXPECT_EQ(plan.Lines.back().Line, 3) << line;
  }
}

struct BadLine {
  std::string Line;
  std::string Error;
};

// Each line comes after the header and a good new draw 455, so it is line 3.
TEST(DrawCsv, EveryBadRowIsNamedByItsLine) {
  // Two cases fix how a bad field is quoted: a field of 100000 digits is cut short and ends in
  // dots, and a tab is shown as a question mark. The others cover field counts, number range and
  // form, quoting, repeats, dates, gaps, clashing rows and indices outside what may be added.
  const BadLine cases[] = {
      {"456,1997-02-22,1,2,3,4", "expected 7 fields, found 6"},
      {"456,1997-02-22,1,2,3,4,5,6", "expected 7 fields, found 8"},
      {"456,1997-02-22,0,2,3,4,5", "number '0' is not a number from 1 to 35"},
      {"456,1997-02-22,1,2,3,4,36", "number '36' is not a number from 1 to 35"},
      {"456,1997-02-22,1,2,3 4,4,5", "number '3 4' is not a number from 1 to 35"},
      {"456,1997-02-22,1,2,+3,4,5", "number '+3' is not a number from 1 to 35"},
      {"456,1997-02-22,1,2,,4,5", "number '' is not a number from 1 to 35"},
      {"456,1997-02-22,1,2,3,4,\"5", "a quoted field has no closing quote"},
      {"456,1997-02-22,1,2,3,4,\"5\"x", "text after the closing quote of field 7"},
      {"456,1997-02-22,9,2,3,4,9", "number 9 appears twice"},
      {"456,1997-02-23,1,2,3,4,5", "draw 456 was drawn on 1997-02-22, not '1997-02-23'"},
      {"456,22/02/1997,1,2,3,4,5", "draw 456 was drawn on 1997-02-22, not '22/02/1997'"},
      {"-1,1992-04-11,1,2,3,4,5", "draw '-1' is not a draw index"},
      {"456,1997-02-22,1,2,3,4," + std::string(100000, '5'),
       "number '55555555555555555555...' is not a number from 1 to 35"},
      {"456,1997-02-22,1,2,3,4,5\t", "number '5?' is not a number from 1 to 35"},
      {"457,1997-02-24,1,2,3,4,5",
       "the file has no row for draw 456 (Saturday February 22, 1997), the first missing draw: new draws must "
       "follow each other without gaps"},
      {"455,1997-02-19,1,2,3,4,6",
       "draw 455 (Wednesday February 19, 1997) is on line 2 with 1 2 3 4 5 and on line 3 with 1 2 3 4 6"},
      {"14281,2085-06-18,1,2,3,4,5", "draw 14281 lies after the last draw of the calendar (14280)"},
      {"17,1992-08-08,1,2,3,4,5", "draw 17 is stored as"},
  };
  for (const auto& c : cases) {
    const auto plan = Plan("draw,date,n1,n2,n3,n4,n5\n455,1997-02-19,1,2,3,4,5\n" + c.Line + "\n");
    ASSERT_EQ(plan.Errors.size(), 1u) << c.Line;
    EXPECT_TRUE(plan.Errors[0].starts_with("line 3: " + c.Error)) << plan.Errors[0];
    EXPECT_TRUE(plan.Archive.empty());
  }
}

TEST(DrawCsv, HeaderProblemsAreLineOne) {
  // An empty text, a header without the draw column, and one that uses semicolons and another
  // column name. Each gives a single message, so the row under the second header is not reported
  // as well.
  for (const std::string text : {"", "n1,n2,n3,n4,n5\n1,2,3,4,5\n", "draw;day;n1;n2;n3;n4;n5\n"}) {
    const auto plan = Plan(text);
    ASSERT_EQ(plan.Errors.size(), 1u);
    EXPECT_TRUE(plan.Errors[0].starts_with("line 1: ")) << plan.Errors[0];
  }
}

TEST(DrawCsv, AllBadLinesAreReportedInLineOrder) {
  const auto plan = Plan("draw,n1,n2,n3,n4,n5\n458,1,2,3,4,5\n455,1,2,3,4\n456,1,2,3,4,5\n457,1,1,2,3,4\n");
  ASSERT_EQ(plan.Errors.size(), 3u);
  EXPECT_EQ(plan.Errors[0], "line 3: expected 6 fields, found 5");
  EXPECT_EQ(plan.Errors[1],
            "line 4: the file has no row for draw 455 (Wednesday February 19, 1997), the first missing draw: new draws "
            "must follow the newest stored draw without gaps");
  EXPECT_EQ(plan.Errors[2], "line 5: number 1 appears twice");
}

}  // namespace
}  // namespace kelvask
