#include "history/CsvTokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvask {
namespace {

struct SplitCase {
  std::string Line;
  char Delimiter;
  std::vector<std::string> Fields;  // when the line is good
  std::string Problem;              // when it is not
};

std::vector<std::string> Texts(const CsvFields& fields) { return fields.Strings(); }

// Every case is split twice into the same fields: as it stands, and with a field of 70
// characters added at its end, so that short unquoted lines (read in one pass over their
// bytes) and long ones give the same fields. One set of fields takes every line in turn, as an
// import reuses it, so a field kept from a doubled quote must not move under the later ones.
TEST(CsvTokens, FieldsOfShortAndLongLinesAlike) {
  const std::string edge63(63, '7'), edge62(62, '7');
  const SplitCase cases[] = {
      {"0,1992-04-11,8,15,16,23,25", ',', {"0", "1992-04-11", "8", "15", "16", "23", "25"}, ""},
      {" 8 , 15 ,16  ", ',', {"8", "15", "16"}, ""},
      {",,", ',', {"", "", ""}, ""},
      {"", ',', {""}, ""},
      {"a;b,c", ';', {"a", "b,c"}, ""},
      {"02/17/1997\t8\t15", '\t', {"02/17/1997", "8", "15"}, ""},
      {"8 15  16", ' ', {"8", "15", "", "16"}, ""},
      {"\"Monday February 17, 1997\",8,15", ',', {"Monday February 17, 1997", "8", "15"}, ""},
      {"\"a \"\"b\"\"\",\"c\"\"d\", e", ',', {"a \"b\"", "c\"d", "e"}, ""},
      {"\"\"\"x\"\"\",\"\"\"y\"\"\",\"\"\"z\"\"\",\"\"\"w\"\"\",\"\"\"v\"\"\",\"\"\"u\"\"\",\"\"\"t\"\"\"", ',',
       {"\"x\"", "\"y\"", "\"z\"", "\"w\"", "\"v\"", "\"u\"", "\"t\""}, ""},
      {"  \"x\"  ,y", ',', {"x", "y"}, ""},
      {"\"\",1", ',', {"", "1"}, ""},
      {edge62 + ",1", ',', {edge62, "1"}, ""},  // 64 characters
      {edge63 + ",1", ',', {edge63, "1"}, ""},  // 65 characters
      {"\"abc,1", ',', {}, "a quoted field has no closing quote"},
      {"1,\"a\"b,c", ',', {}, "text after the closing quote of field 2"},
  };
  CsvFields fields;
  for (const auto& c : cases) {
    const std::string tail(70, 'x');
    for (const bool lengthened : {false, true}) {
      const std::string line = lengthened ? c.Line + c.Delimiter + tail : c.Line;
      const auto problem = SplitCsvFields(line, c.Delimiter, fields);
      EXPECT_EQ(problem, c.Problem) << line;
      if (!c.Problem.empty()) continue;
      auto expected = c.Fields;
      if (lengthened) expected.push_back(tail);
      EXPECT_EQ(Texts(fields), expected) << line;
    }
  }
}

TEST(CsvTokens, LinesAndTheirEnds) {
  struct LinesCase {
    std::string Text;
    std::vector<std::string> Lines;
    bool LastTerminated;
    int LoneCrLine;
    bool CrOnly;
  };
  const LinesCase cases[] = {
      {"a\nb\n", {"a", "b"}, true, 0, false},
      {"a\r\nb\r\n", {"a", "b"}, true, 0, false},
      {"a\nb", {"a", "b"}, false, 0, false},
      {"a\nb\r", {"a", "b"}, false, 0, false},  // a CRLF whose LF is not written yet
      {"\xEF\xBB\xBF" "a\n", {"a"}, true, 0, false},
      {"a\nb\rc\nd\n", {"a", "b\rc", "d"}, true, 2, false},
      {"a\rb\r", {"a\rb"}, false, 1, true},
      {"", {}, true, 0, false},
  };
  for (const auto& c : cases) {
    const auto split = SplitCsvLines(c.Text);
    std::vector<std::string> lines;
    for (const auto& line : split.Lines) lines.emplace_back(line.Text);
    EXPECT_EQ(lines, c.Lines) << c.Text;
    for (std::size_t i = 0; i < split.Lines.size(); ++i) {
      EXPECT_EQ(split.Lines[i].Number, static_cast<int>(i) + 1) << c.Text;
      EXPECT_EQ(split.Lines[i].Terminated, i + 1 < split.Lines.size() || c.LastTerminated) << c.Text;
    }
    EXPECT_EQ(split.LoneCrLine, c.LoneCrLine) << c.Text;
    EXPECT_EQ(split.CrOnly, c.CrOnly) << c.Text;
  }
}

}  // namespace
}  // namespace kelvask
