#include "history/CsvTokens.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace kelvask {

CsvLines SplitCsvLines(std::string_view text) {
  CsvLines result;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark some editors write
  // Files with LF line ends hold no CR at all: their lines need no look for one.
  const bool anyCr = text.find('\r') != std::string_view::npos;
  result.CrOnly = anyCr && text.find('\n') == std::string_view::npos;
  result.Lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  int number = 1;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    const bool terminated = end != std::string_view::npos;
    // The CR of a CRLF whose LF is not written yet ends an unfinished last line as well.
    if (anyCr && line.ends_with('\r')) line.remove_suffix(1);
    if (anyCr && result.LoneCrLine == 0 && line.find('\r') != std::string_view::npos) result.LoneCrLine = number;
    result.Lines.push_back({number, line, terminated});
    if (!terminated) break;
    text.remove_prefix(end + 1);
    ++number;
  }
  return result;
}

int CountDelimiters(std::string_view line, char delimiter) {
  int count = 0;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;  // an escaped "" toggles twice
    else if (c == delimiter && !quoted) ++count;
  }
  return count;
}

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string SplitCsvFields(std::string_view line, char delimiter, CsvFields& out) {
  auto& fields = out.fields_;
  fields.clear();
  out.unquoted_.clear();
  // A line of results is short and mostly unquoted: its delimiters are found in one pass
  // over its bytes that takes no branch on them, as bits, and then taken one by one.
  if (line.size() <= 64) {
    std::uint64_t delimiters = 0, quotes = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      delimiters |= std::uint64_t{line[i] == delimiter} << i;
      quotes |= std::uint64_t{line[i] == '"'} << i;
    }
    if (quotes == 0) {
      std::size_t at = 0;
      for (; delimiters != 0; delimiters &= delimiters - 1) {
        const auto end = static_cast<std::size_t>(std::countr_zero(delimiters));
        fields.push_back(Trimmed(line.substr(at, end - at)));
        at = end + 1;
      }
      fields.push_back(Trimmed(line.substr(at)));
      return {};
    }
  }
  std::size_t at = 0;
  while (true) {
    if (fields.size() == kCsvFieldLimit) return "the line has more than " + std::to_string(kCsvFieldLimit) + " fields";
    while (at < line.size() && line[at] == ' ' && delimiter != ' ') ++at;
    if (at < line.size() && line[at] == '"') {
      const std::size_t start = at + 1;
      std::size_t i = start;
      bool doubled = false;
      for (;; ++i) {
        if (i >= line.size()) return "a quoted field has no closing quote";
        if (line[i] != '"') continue;
        if (i + 1 < line.size() && line[i + 1] == '"') {
          doubled = true;
          ++i;
        } else {
          break;
        }
      }
      std::string_view value = line.substr(start, i - start);
      if (doubled) {
        // Undone into the kept text: all of it together is shorter than the line, so the
        // room reserved for the line keeps the views of earlier fields where they are.
        auto& kept = out.unquoted_;
        if (kept.empty()) kept.reserve(line.size());
        const std::size_t from = kept.size();
        for (std::size_t j = 0; j < value.size(); ++j) {
          kept += value[j];
          if (value[j] == '"') ++j;
        }
        value = std::string_view(kept).substr(from);
      }
      ++i;
      while (i < line.size() && line[i] == ' ') ++i;
      if (i < line.size() && line[i] != delimiter)
        return "text after the closing quote of field " + std::to_string(fields.size() + 1);
      fields.push_back(value);
      if (i >= line.size()) return {};
      at = i + 1;
      continue;
    }
    // Fields of results are a few characters long: a plain loop finds their ends sooner than
    // a call of the library's search would.
    std::size_t end = at;
    while (end < line.size() && line[end] != delimiter) ++end;
    fields.push_back(Trimmed(line.substr(at, end - at)));
    if (end == line.size()) return {};
    at = end + 1;
  }
}

std::string Shown(std::string_view field, std::size_t kMost) {
  std::string shown;
  for (char c : field.substr(0, kMost)) shown += c >= ' ' && c <= '~' ? c : '?';
  if (field.size() > kMost) shown += "...";
  return shown;
}

}  // namespace kelvask
