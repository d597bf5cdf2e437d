#include "history/DrawCsv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <ostream>

#include "history/Calendar.h"
#include "history/CsvShape.h"

namespace kelvask {
namespace {

// `value` in decimal, with leading zeros to at least `width` digits (as printf's %0*d).
void AppendPadded(std::string& text, long long value, int width) {
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  const auto length = static_cast<int>(end - digits.data());
  if (length < width) text.append(static_cast<std::size_t>(width - length), '0');
  text.append(digits.data(), end);
}

// YYYY-MM-DD of every draw of the calendar, worked out once: an export writes the date of
// every draw and an import checks the date of every row.
using IsoDate = std::array<char, 10>;
const std::vector<IsoDate>& IsoDates() {
  static const std::vector<IsoDate> dates = [] {
    std::vector<IsoDate> all(static_cast<std::size_t>(kLastDefinedDraw) + 1);
    std::string text;
    for (int n = 0; n <= kLastDefinedDraw; ++n) {
      const auto date = DateOfDraw(n);
      text.clear();
      AppendPadded(text, date.Year, 4);
      text += '-';
      AppendPadded(text, date.Month, 2);
      text += '-';
      AppendPadded(text, date.Day, 2);
      std::copy_n(text.begin(), all[static_cast<std::size_t>(n)].size(), all[static_cast<std::size_t>(n)].begin());
    }
    return all;
  }();
  return dates;
}

// Outside the calendar the dates of its ends stand, as DateOfDraw gives them.
std::string_view IsoDateView(int n) {
  const IsoDate& date = IsoDates()[static_cast<std::size_t>(std::clamp(n, 0, kLastDefinedDraw))];
  return {date.data(), date.size()};
}

void AppendIsoDate(std::string& text, int n) { text += IsoDateView(n); }

// A plain decimal number of at most five digits, or -1.
int FieldNumber(std::string_view field) {
  if (field.empty() || field.size() > 5) return -1;
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string DrawName(int draw) { return "draw " + std::to_string(draw) + " (" + DateText(draw) + ")"; }

struct Row {
  int Line = 0;
  int Draw = -1;  // known as soon as the date or index is read, even when the row is refused
  DrawRecord Record;
};

// The draw a dated row stands for; the reason there is none, or "".
std::string DrawOfDate(const CivilDate& date, int& draw) {
  const auto found = FindDrawDay(date);
  if (found.Draw) {
    draw = *found.Draw;
    return {};
  }
  const std::string day = LongDateText(date);
  if (found.Before < 0) return day + " is before the first draw, " + DateText(0);
  if (found.After < 0) return day + " is after the last draw of the calendar, " + DateText(kLastDefinedDraw);
  return day + " is not a draw day; the nearest draw days are " + DateText(found.Before) + " and " +
         DateText(found.After);
}

// Reads one data line's fields; the reason it is bad, or "" with `row` filled.
std::string ReadRow(const CsvShape& shape, const CsvFields& fields, Row& row) {
  if (fields.size() != shape.Roles.size()) {
    if (auto cut = LongDateCutAtComma(fields, shape.Delimiter); !cut.empty() && fields.size() == shape.Roles.size() + 1)
      return cut;
    return "expected " + std::to_string(shape.Roles.size()) + " fields, found " + std::to_string(fields.size());
  }
  auto field = [&](int column) { return fields[static_cast<std::size_t>(column)]; };
  if (shape.DrawColumn >= 0) {
    const auto text = field(shape.DrawColumn);
    const int draw = FieldNumber(text);
    if (draw < 0) return "draw '" + Shown(text) + "' is not a draw index";
    if (draw > kLastDefinedDraw)
      return "draw " + std::string(text) + " lies after the last draw of the calendar (" + std::to_string(kLastDefinedDraw) + ")";
    row.Draw = draw;
    if (shape.DateColumn >= 0 && field(shape.DateColumn) != IsoDateView(draw))
      return "draw " + std::to_string(draw) + " was drawn on " + IsoDateOfDraw(draw) + ", not '" +
             Shown(field(shape.DateColumn)) + "'";
  } else {
    CivilDate date;
    if (auto bad = ReadDate(field(shape.DateColumn), shape.Dates, date); !bad.empty()) return bad;
    if (auto bad = DrawOfDate(date, row.Draw); !bad.empty()) return bad;
  }

  std::array<std::string_view, 5> texts;
  if (shape.NumbersColumn >= 0) {
    const auto all = field(shape.NumbersColumn);
    if (!SplitNumberSet(all, texts)) return "numbers '" + Shown(all) + "' are not five numbers apart by blanks or dashes";
  } else {
    for (std::size_t j = 0; j < 5; ++j) texts[j] = field(shape.NumberColumns[j]);
  }
  std::array<int, 5> numbers{};
  for (std::size_t j = 0; j < 5; ++j) {
    numbers[j] = BallNumber(texts[j]);
    if (numbers[j] < 0) return "number '" + Shown(texts[j]) + "' is not a number from 1 to 35";
  }
  // Five numbers, most often in order already: an insertion sort then only compares them.
  for (std::size_t j = 1; j < numbers.size(); ++j)
    for (std::size_t k = j; k > 0 && numbers[k - 1] > numbers[k]; --k) std::swap(numbers[k - 1], numbers[k]);
  if (auto twice = std::adjacent_find(numbers.begin(), numbers.end()); twice != numbers.end())
    return "number " + std::to_string(*twice) + " appears twice";
  for (std::size_t j = 0; j < 5; ++j) row.Record.Numbers[j] = static_cast<std::uint8_t>(numbers[j]);
  return {};
}

// Reads a line into `row`; the reason it is bad, or "".
std::string ReadLine(const CsvShape& shape, std::string_view text, CsvFields& fields, Row& row) {
  auto why = SplitCsvFields(text, shape.Delimiter, fields);
  return why.empty() ? ReadRow(shape, fields, row) : why;
}

// The shape of this program's own export: "draw,date,n1,n2,n3,n4,n5".
bool IsExportShape(const CsvShape& shape) {
  return shape.Delimiter == ',' && shape.Roles.size() == 7 && shape.DrawColumn == 0 && shape.DateColumn == 1 &&
         shape.NumbersColumn < 0 && shape.NumberColumns == std::array<int, 5>{2, 3, 4, 5, 6};
}

// A line of the export's shape read straight from its bytes, the most common import being of
// such a file. Only a line that ReadLine takes to the very same row is taken here: plain
// fields without blanks or quotes, a draw of the calendar with its own date, and five numbers
// from 1 to 35 in ascending order. Anything else is left to ReadLine, whose words for a bad
// line stand.
bool ReadExportLine(std::string_view text, Row& row) {
  std::size_t at = 0;
  // Up to `most` digits and then `end` (or the line's end for '\0'); the value, or -1.
  const auto number = [&text, &at](std::size_t most, char end) {
    const std::size_t from = at;
    int value = 0;
    while (at < text.size() && at - from < most && text[at] >= '0' && text[at] <= '9') value = value * 10 + (text[at++] - '0');
    if (at == from) return -1;
    if (end == '\0' ? at != text.size() : (at >= text.size() || text[at] != end)) return -1;
    ++at;
    return value;
  };
  const int draw = number(5, ',');
  if (draw < 0 || draw > kLastDefinedDraw) return false;
  const std::string_view date = IsoDateView(draw);
  if (text.substr(at, date.size()) != date || at + date.size() >= text.size() || text[at + date.size()] != ',') return false;
  at += date.size() + 1;
  int previous = 0;
  for (std::size_t j = 0; j < 5; ++j) {
    const int n = number(3, j < 4 ? ',' : '\0');
    if (n <= previous || n > 35) return false;
    row.Record.Numbers[j] = static_cast<std::uint8_t>(n);
    previous = n;
  }
  row.Draw = draw;
  return true;
}

// A good last line without a line end may be cut short: "…,3" could have gone on as "…,35".
// It is whole when no further digit would still make a row, or only the same draw.
bool MayBeCutShort(const CsvShape& shape, std::string_view text, const Row& row) {
  CsvFields fields;
  std::string longer(text);
  longer += '0';
  for (char digit = '0'; digit <= '9'; ++digit) {
    longer.back() = digit;
    Row more;
    if (ReadLine(shape, longer, fields, more).empty() && (more.Draw != row.Draw || more.Record != row.Record)) return true;
  }
  return false;
}

struct LineError {
  int Line;
  std::string Why;
};

}  // namespace


std::string IsoDateOfDraw(int n) { return std::string(IsoDateView(n)); }

std::string DrawCsvText(const std::vector<DrawRecord>& archive) {
  // Formatted straight into one buffer: through a stream, each field took a formatting
  // call of its own and the date a printf, several times the cost of the file's write.
  constexpr std::size_t kLongestLine = 40;  // "14280,2085-06-16,31,32,33,34,35\n" takes 32
  std::string text;
  text.reserve(std::char_traits<char>::length(kCsvHeader) + 1 + archive.size() * kLongestLine);
  text += kCsvHeader;
  text += '\n';
  for (std::size_t d = 0; d < archive.size(); ++d) AppendDrawCsvLine(text, static_cast<int>(d), archive[d]);
  return text;
}

void AppendDrawCsvLine(std::string& text, int draw, const DrawRecord& record) {
  AppendPadded(text, draw, 0);
  text += ',';
  AppendIsoDate(text, draw);
  for (auto n : record.Numbers) {
    text += ',';
    AppendPadded(text, n, 0);
  }
  text += '\n';
}

void WriteDrawCsv(const std::vector<DrawRecord>& archive, std::ostream& out) {
  const std::string text = DrawCsvText(archive);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

ImportPlan PlanImport(const std::vector<DrawRecord>& current, std::string_view csv, const ImportOptions& options) {
  ImportPlan plan;
  std::vector<LineError> errors;
  auto finish = [&plan, &errors]() -> ImportPlan {
    std::stable_sort(errors.begin(), errors.end(), [](const auto& a, const auto& b) { return a.Line < b.Line; });
    for (const auto& e : errors)
      plan.Errors.push_back(e.Line > 0 ? "line " + std::to_string(e.Line) + ": " + e.Why : e.Why);
    if (!plan.Errors.empty()) {
      plan.Archive.clear();
      plan.Corrections.clear();
      plan.Lines.clear();
    }
    return std::move(plan);
  };

  if (csv.starts_with("\xFF\xFE") || csv.starts_with("\xFE\xFF")) {
    errors.push_back({1, "the file is UTF-16 text (as a spreadsheet saves \"Unicode text\"); save it as CSV in UTF-8"});
    return finish();
  }
  if (const auto nul = csv.find('\0'); nul != std::string_view::npos) {
    const int line = 1 + static_cast<int>(std::count(csv.begin(), csv.begin() + static_cast<std::ptrdiff_t>(nul), '\n'));
    errors.push_back({line, "a NUL byte: this is not a text file of results"});
    return finish();
  }
  const std::size_t lineCount = static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n')) +
                                (csv.empty() || csv.ends_with('\n') ? 0 : 1);
  if (lineCount > kImportLineLimit) {
    errors.push_back({0, "the file has more than " + std::to_string(kImportLineLimit) +
                             " lines, the most an import reads (the whole draw calendar takes 14,282)"});
    return finish();
  }
  auto split = SplitCsvLines(csv);
  if (split.CrOnly) {
    errors.push_back({1, "the lines end in CR only (old Mac line ends); save the file with LF or CRLF line ends"});
    return finish();
  }
  if (split.LoneCrLine > 0) {
    errors.push_back({split.LoneCrLine, "a CR without LF inside the line (mixed line ends); save the file with LF or "
                                        "CRLF line ends"});
    return finish();
  }
  // Blank lines are skipped, and so are rows of empty fields only (",,,,," or ";"), as a
  // spreadsheet saves its empty rows: whatever the delimiter, they hold nothing.
  std::vector<CsvLine>& lines = split.Lines;
  std::erase_if(lines, [](const CsvLine& line) { return line.Text.find_first_not_of(" \t,;\"") == std::string_view::npos; });
  if (lines.empty()) {
    errors.push_back({1, "the file is empty; expected " + std::string(kExpectedShape)});
    return finish();
  }
  const auto found = FindCsvShape(lines, options.Columns);
  if (!found.Problem.empty()) {
    errors.push_back({found.ProblemLine, found.Problem});
    return finish();
  }
  const auto& shape = found.Shape;
  plan.Understood = shape.Understood();

  std::vector<Row> rows;
  rows.reserve(lines.size());
  std::map<int, int> refusedDraws;  // draw -> line of a refused row that names it
  CsvFields fields;
  const bool exportShape = IsExportShape(shape);
  for (std::size_t i = shape.Header ? 1 : 0; i < lines.size(); ++i) {
    const auto& line = lines[i];
    Row row;
    row.Line = line.Number;
    std::string why;
    if (!exportShape || !ReadExportLine(line.Text, row)) {
      row = Row{};
      row.Line = line.Number;
      why = ReadLine(shape, line.Text, fields, row);
    }
    if (!line.Terminated) {
      // The writer may not have finished: a cut last line is often still a valid row.
      if (why.empty() && MayBeCutShort(shape, line.Text, row)) why = "the last field may be cut short";
      if (!why.empty()) why += "; the last line has no line end, so the file may still be being written";
    }
    if (!why.empty()) {
      errors.push_back({line.Number, why});
      if (row.Draw >= 0) refusedDraws.emplace(row.Draw, line.Number);
      continue;
    }
    rows.push_back(row);
  }

  // Rows mostly come sorted by draw already (this program's export writes them so).
  const auto byDraw = [](const Row& a, const Row& b) { return a.Draw < b.Draw; };
  if (!std::is_sorted(rows.begin(), rows.end(), byDraw)) std::stable_sort(rows.begin(), rows.end(), byDraw);
  plan.Archive = current;
  plan.Lines.reserve(rows.size());
  const int stored = static_cast<int>(current.size());
  bool gapTold = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    if (i > 0 && rows[i - 1].Draw == row.Draw) {
      // Rows for one draw: the same numbers again are harmless, other numbers a contradiction.
      std::size_t first = i - 1;
      while (first > 0 && rows[first - 1].Draw == row.Draw) --first;
      if (row.Record != rows[first].Record)
        errors.push_back({row.Line, DrawName(row.Draw) + " is on line " + std::to_string(rows[first].Line) + " with " +
                                        DrawNumbersText(rows[first].Record) + " and on line " + std::to_string(row.Line) +
                                        " with " + DrawNumbersText(row.Record)});
      continue;
    }
    plan.Lines.push_back({row.Draw, row.Line});
    if (row.Draw < stored) {
      const auto& old = current[static_cast<std::size_t>(row.Draw)];
      if (old == row.Record) {
        ++plan.Unchanged;
      } else if (options.Replace) {
        plan.Archive[static_cast<std::size_t>(row.Draw)] = row.Record;
        plan.Corrections.push_back({row.Draw, row.Line, old, row.Record});
        ++plan.Corrected;
      } else {
        errors.push_back({row.Line, "draw " + std::to_string(row.Draw) + " is stored as " + DrawNumbersText(old) +
                                        ", the file has " + DrawNumbersText(row.Record) + " (--replace corrects stored draws)"});
      }
      continue;
    }
    if (gapTold) continue;
    const int next = static_cast<int>(plan.Archive.size());
    if (row.Draw != next) {
      std::string why = "the file has no row for " + DrawName(next) + ", the first missing draw: new draws must follow " +
                        (next == stored ? "the newest stored draw" : "each other") + " without gaps";
      if (auto refused = refusedDraws.find(next); refused != refusedDraws.end())
        why += " (line " + std::to_string(refused->second) + " names it but is refused)";
      errors.push_back({row.Line, why});
      gapTold = true;
      continue;
    }
    plan.Archive.push_back(row.Record);
    ++plan.Added;
  }
  return finish();
}

}  // namespace kelvask
