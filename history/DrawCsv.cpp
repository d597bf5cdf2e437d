#include "history/DrawCsv.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <map>
#include <ostream>

#include "history/Calendar.h"

namespace kelvask {
namespace {

// A strict splitter for this numeric format: commas only, no quoting, no blanks.
std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// A plain decimal number of at most five digits, or -1.
int FieldNumber(const std::string& field) {
  if (field.empty() || field.size() > 5) return -1;
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// A field as a message quotes it: at most 20 characters, anything unprintable as '?'.
std::string Shown(const std::string& field) {
  constexpr std::size_t kMost = 20;
  std::string shown;
  for (char c : field.substr(0, kMost)) shown += c >= ' ' && c <= '~' ? c : '?';
  if (field.size() > kMost) shown += "...";
  return shown;
}

std::string NumbersText(const DrawRecord& record) {
  std::string text;
  for (auto n : record.Numbers) {
    if (!text.empty()) text += ' ';
    text += std::to_string(n);
  }
  return text;
}

// Checks one data line; the reason it is bad, or "" with `draw` and `record` filled.
std::string ParseRow(const std::string& line, bool withDate, int& draw, DrawRecord& record) {
  if (line.empty()) return "empty line";
  const auto fields = SplitFields(line);
  const std::size_t expected = withDate ? 7 : 6;
  if (fields.size() != expected)
    return "expected " + std::to_string(expected) + " fields, found " + std::to_string(fields.size());
  draw = FieldNumber(fields[0]);
  if (draw < 0) return "draw '" + Shown(fields[0]) + "' is not a draw index";
  if (draw > kLastDefinedDraw)
    return "draw " + fields[0] + " lies after the last draw of the calendar (" + std::to_string(kLastDefinedDraw) + ")";
  if (withDate && fields[1] != IsoDateOfDraw(draw))
    return "draw " + std::to_string(draw) + " was drawn on " + IsoDateOfDraw(draw) + ", not '" + Shown(fields[1]) + "'";
  std::array<int, 5> numbers{};
  for (std::size_t j = 0; j < 5; ++j) {
    const auto& field = fields[fields.size() - 5 + j];
    const int n = FieldNumber(field);
    if (n < 1 || n > 35) return "number '" + Shown(field) + "' is not a number from 1 to 35";
    numbers[j] = n;
  }
  std::sort(numbers.begin(), numbers.end());
  if (auto twice = std::adjacent_find(numbers.begin(), numbers.end()); twice != numbers.end())
    return "number " + std::to_string(*twice) + " appears twice";
  for (std::size_t j = 0; j < 5; ++j) record.Numbers[j] = static_cast<std::uint8_t>(numbers[j]);
  return {};
}

}  // namespace

std::string IsoDateOfDraw(int n) {
  const auto date = DateOfDraw(n);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
  return text;
}

void WriteDrawCsv(const std::vector<DrawRecord>& archive, std::ostream& out) {
  out << kCsvHeader << '\n';
  for (std::size_t d = 0; d < archive.size(); ++d) {
    out << d << ',' << IsoDateOfDraw(static_cast<int>(d));
    for (auto n : archive[d].Numbers) out << ',' << static_cast<int>(n);
    out << '\n';
  }
}

ImportPlan PlanImport(const std::vector<DrawRecord>& current, std::istream& csv, bool replace) {
  ImportPlan plan;
  plan.Archive = current;
  const int stored = static_cast<int>(current.size());
  auto fail = [&plan](int line, const std::string& why) {
    plan.Errors.push_back("line " + std::to_string(line) + ": " + why);
  };

  std::string line;
  if (!std::getline(csv, line)) {
    fail(1, "the file is empty; the first line must be the header " + std::string(kCsvHeader));
    return plan;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);  // a byte-order mark some editors write
  const bool withDate = line == kCsvHeader;
  if (!withDate && line != kCsvHeaderWithoutDate) {
    fail(1, "the header must be " + std::string(kCsvHeader) + " (or " + kCsvHeaderWithoutDate + ")");
    return plan;
  }

  std::map<int, int> firstLine;  // draw index -> line that gave it
  for (int number = 2; std::getline(csv, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    int draw = -1;
    DrawRecord record;
    if (auto why = ParseRow(line, withDate, draw, record); !why.empty()) {
      fail(number, why);
      continue;
    }
    if (auto [at, fresh] = firstLine.emplace(draw, number); !fresh) {
      fail(number, "draw " + std::to_string(draw) + " appears again (first on line " + std::to_string(at->second) + ")");
      continue;
    }
    if (draw < stored) {
      const auto& old = current[static_cast<std::size_t>(draw)];
      if (old == record) {
        ++plan.Unchanged;
      } else if (replace) {
        plan.Archive[static_cast<std::size_t>(draw)] = record;
        ++plan.Corrected;
      } else {
        fail(number, "draw " + std::to_string(draw) + " is stored as " + NumbersText(old) + ", the file has " +
                         NumbersText(record) + " (--replace corrects stored draws)");
      }
      continue;
    }
    const int next = static_cast<int>(plan.Archive.size());
    if (draw != next) {
      fail(number, "draw " + std::to_string(draw) + " leaves a gap: the next new draw is " + std::to_string(next));
      continue;
    }
    plan.Archive.push_back(record);
    ++plan.Added;
  }
  if (!plan.Errors.empty()) plan.Archive.clear();
  plan.Lines = std::move(firstLine);
  return plan;
}

}  // namespace kelvask
