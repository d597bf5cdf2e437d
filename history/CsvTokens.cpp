#include "history/CsvTokens.h"

namespace kelvask {

CsvLines SplitCsvLines(std::string_view text) {
  CsvLines result;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark some editors write
  result.CrOnly = text.find('\r') != std::string_view::npos && text.find('\n') == std::string_view::npos;
  int number = 1;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    const bool terminated = end != std::string_view::npos;
    // The CR of a CRLF whose LF is not written yet ends an unfinished last line as well.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (result.LoneCrLine == 0 && line.find('\r') != std::string_view::npos) result.LoneCrLine = number;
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

std::string SplitCsvFields(std::string_view line, char delimiter, std::vector<std::string>& fields) {
  fields.clear();
  std::size_t at = 0;
  while (true) {
    if (fields.size() == kCsvFieldLimit) return "the line has more than " + std::to_string(kCsvFieldLimit) + " fields";
    while (at < line.size() && line[at] == ' ' && delimiter != ' ') ++at;
    if (at < line.size() && line[at] == '"') {
      std::string value;
      std::size_t i = at + 1;
      for (;; ++i) {
        if (i >= line.size()) return "a quoted field has no closing quote";
        if (line[i] != '"') {
          value += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
          value += '"';
          ++i;
        } else {
          break;
        }
      }
      ++i;
      while (i < line.size() && line[i] == ' ') ++i;
      if (i < line.size() && line[i] != delimiter)
        return "text after the closing quote of field " + std::to_string(fields.size() + 1);
      fields.push_back(std::move(value));
      if (i >= line.size()) return {};
      at = i + 1;
      continue;
    }
    const auto end = line.find(delimiter, at);
    fields.emplace_back(Trimmed(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at)));
    if (end == std::string_view::npos) return {};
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
