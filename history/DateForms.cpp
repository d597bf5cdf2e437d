/*
 * Turns date text into year, month and day by walking it once with a position that small helpers
 * push forward, and words the reason when that fails. Detection and reading share the same form
 * readers, but detection stops at the form: 02/31/1997 counts as US numeric there, and only the
 * full read refuses it as no calendar day. The date passed in is filled along the way, so it holds
 * a usable value only when the returned reason is empty.
 */
#include "history/DateForms.h"

#include <cctype>

#include "history/Calendar.h"
#include "history/CsvTokens.h"

namespace kelvask {
namespace {

constexpr std::size_t kDateShown = 32;  // room for the longest long form

// Reads 1..`most` digits at `at`; -1 when there are none.
int Digits(std::string_view text, std::size_t& at, std::size_t most) {
  const std::size_t start = at;
  int value = 0;
  while (at < text.size() && at - start < most && text[at] >= '0' && text[at] <= '9') value = value * 10 + (text[at++] - '0');
  // A longer run of digits is refused, not split: "1997" with `most` 2 stops after "19", sees
  // another digit and gives -1. The position has moved by then, so callers must give up or check
  // it.
  if (at < text.size() && at - start == most && text[at] >= '0' && text[at] <= '9') return -1;
  return at == start ? -1 : value;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

// Y-M-D or M/D/Y with exactly four year digits and one or two month and day digits.
bool ReadNumeric(std::string_view text, DateForm form, CivilDate& date) {
  std::size_t at = 0;
  if (form == DateForm::Iso) {
    const std::size_t start = at;
    date.Year = Digits(text, at, 4);
    // The width is checked apart from the value, since "997" reads as a valid number. For
    // "19970-02-17" the width is 4 but the next character is a digit, so the dash test refuses it.
    if (at - start != 4 || !Expect(text, at, '-')) return false;
    date.Month = Digits(text, at, 2);
    if (date.Month < 0 || !Expect(text, at, '-')) return false;
    date.Day = Digits(text, at, 2);
  } else {
    date.Month = Digits(text, at, 2);
    if (date.Month < 0 || !Expect(text, at, '/')) return false;
    date.Day = Digits(text, at, 2);
    if (date.Day < 0 || !Expect(text, at, '/')) return false;
    const std::size_t start = at;
    date.Year = Digits(text, at, 4);
    if (at - start != 4) return false;
  }
  // This also refuses a year of five digits in the US form: the position stops after four of them,
  // short of the end.
  return date.Day >= 0 && at == text.size();
}

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The next word of letters after blanks (and a comma after the word, skipped).
std::string_view Word(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == ' ') ++at;
  const std::size_t start = at;
  while (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) ++at;
  return text.substr(start, at - start);
}

// [Weekday[,]] Month D, YYYY, with any number of blanks between the parts; -1 weekday when left out.
bool ReadLong(std::string_view text, CivilDate& date, int& weekday) {
  std::size_t at = 0;
  weekday = -1;
  auto word = Word(text, at);
  // The index found here is later compared with WeekdayOf, so DayNames must keep that function's
  // numbering.
  for (std::size_t d = 0; d < DayNames.size(); ++d)
    if (SameWord(word, DayNames[d])) weekday = static_cast<int>(d);
  // When the first word is no weekday, it is kept and tried as the month, which lets "February 17,
  // 1997" through.
  if (weekday >= 0) {
    if (at < text.size() && text[at] == ',') ++at;
    word = Word(text, at);
  }
  date.Month = 0;
  for (std::size_t m = 1; m < MonthNames.size(); ++m)
    if (SameWord(word, MonthNames[m])) date.Month = static_cast<int>(m);
  if (date.Month == 0) return false;
  while (at < text.size() && text[at] == ' ') ++at;
  date.Day = Digits(text, at, 2);
  // The comma must touch the day: "17 , 1997" is refused.
  if (date.Day < 0 || !Expect(text, at, ',')) return false;
  while (at < text.size() && text[at] == ' ') ++at;
  const std::size_t start = at;
  date.Year = Digits(text, at, 4);
  return at - start == 4 && at == text.size();
}

bool ReadForm(std::string_view text, DateForm form, CivilDate& date, int& weekday) {
  weekday = -1;
  return form == DateForm::Long ? ReadLong(text, date, weekday) : ReadNumeric(text, form, date);
}

}  // namespace

std::string_view DateFormName(DateForm form) {
  switch (form) {
    case DateForm::Iso: return "YYYY-MM-DD";
    case DateForm::UsNumeric: return "MM/DD/YYYY";
    case DateForm::Long: return "Weekday Month D, YYYY";
  }
  return "";
}

std::string TwoDigitYearProblem(std::string_view text) {
  // Three groups of one or two digits apart by one separator, used twice.
  std::size_t at = 0;
  char separator = 0;
  for (int group = 0; group < 3; ++group) {
    const std::size_t start = at;
    // A four-digit year ends the check here, as its third digit makes Digits fail.
    if (Digits(text, at, 2) < 0 || at - start > 2) return {};
    if (group == 2) break;
    if (at >= text.size() || (separator != 0 && text[at] != separator)) return {};
    separator = text[at];
    if (separator != '/' && separator != '-' && separator != '.') return {};
    ++at;
  }
  if (at != text.size()) return {};
  return "date '" + Shown(text, kDateShown) +
         "' has a two-digit year; write the year with all four digits (02/17/1997 or 1997-02-17)";
}

std::optional<DateForm> DateFormOf(std::string_view text) {
  // At most one form can match, since they need a dash, a slash or a leading word, so the order
  // does not matter.
  for (auto form : {DateForm::Iso, DateForm::UsNumeric, DateForm::Long}) {
    CivilDate date;
    int weekday = -1;
    if (ReadForm(text, form, date, weekday)) return form;
  }
  return std::nullopt;
}

std::string ReadDate(std::string_view text, DateForm form, CivilDate& date) {
  int weekday = -1;
  if (!ReadForm(text, form, date, weekday)) {
    if (auto twoDigits = TwoDigitYearProblem(text); !twoDigits.empty()) return twoDigits;
    return "date '" + Shown(text, kDateShown) + "' is not a date of the form " + std::string(DateFormName(form));
  }
  // This comes before the weekday check, so that WeekdayOf is asked only about real days.
  if (!IsRealDate(date)) return "date '" + Shown(text, kDateShown) + "' is not a day of the calendar";
  // A weekday of -1, from a numeric date or a long one without it, skips the comparison.
  if (weekday >= 0 && weekday != WeekdayOf(date))
    return "date '" + Shown(text, kDateShown) + "' names the wrong weekday: " + LongDateText(date);
  return {};
}

}  // namespace kelvask
