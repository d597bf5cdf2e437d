#include "history/CsvShape.h"

#include <algorithm>
#include <cctype>

#include "history/DrawCsv.h"

namespace kelvask {
namespace {

constexpr const char* kColumnsHint =
    "name the columns with --columns, one name per column in file order: date, numbers (one field), n1..n5, "
    "or - for a column to skip (for example --columns -,date,numbers)";

// Lower-case letters and digits only: "Draw Date" and "draw_date" are both "drawdate".
std::string Normalised(std::string_view name) {
  std::string text;
  for (char c : name)
    if (std::isalnum(static_cast<unsigned char>(c))) text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The role a header name gives its column; `number` is 1..5 for a single-number column.
ColumnRole RoleOfName(std::string_view name, int& number) {
  const std::string key = Normalised(name);
  for (const char* date : {"date", "drawdate", "drawingdate", "datedrawn", "drawdatum"})
    if (key == date) return ColumnRole::Date;
  for (const char* numbers : {"numbers", "winningnumbers", "drawnnumbers", "numbersdrawn", "results", "balls"})
    if (key == numbers) return ColumnRole::Numbers;
  // Numbers 6 to 9 are read too, so that a file of a game drawing more numbers is refused.
  if (!key.empty() && key.back() >= '1' && key.back() <= '9') {
    const std::string prefix = key.substr(0, key.size() - 1);
    for (const char* stem : {"", "n", "no", "num", "number", "ball", "b", "winningnumber"})
      if (prefix == stem) {
        number = key.back() - '0';
        return ColumnRole::Number;
      }
  }
  return ColumnRole::Ignored;
}

// Why the columns are not known: a file that can be read in two ways asks for --columns;
// one that names no date or numbers is in no known shape.
struct ColumnsProblem {
  std::string Why;  // empty when the columns are known
  bool Ambiguous = false;
};

ColumnsProblem Ambiguity(std::string why) { return {std::move(why), true}; }
ColumnsProblem Missing(std::string why) { return {std::move(why), false}; }

char ChooseDelimiter(std::string_view firstLine) {
  // On a tie the rarer character in dates wins: a long date holds a comma.
  char best = ',';
  int most = 0;
  for (char candidate : {'\t', ';', ','}) {
    const int count = CountDelimiters(firstLine, candidate);
    if (count > most) {
      best = candidate;
      most = count;
    }
  }
  return best;
}

std::string DelimiterName(char delimiter) {
  return delimiter == '\t' ? "tabs" : delimiter == ';' ? "semicolons" : "commas";
}

// Fills the column indexes from the roles; the reason they do not name one date and five numbers.
ColumnsProblem PlaceColumns(CsvShape& shape, const std::vector<int>& numberOf, bool fromHeader) {
  auto name = [&](int c) {
    if (!fromHeader) return "column " + std::to_string(c + 1);
    std::string quoted(1, '\'');
    quoted += Shown(shape.Names[static_cast<std::size_t>(c)]);
    return quoted += '\'';
  };
  const std::string how = fromHeader ? "the header names " : "--columns names ";
  for (int c = 0; c < static_cast<int>(shape.Roles.size()); ++c) {
    switch (shape.Roles[static_cast<std::size_t>(c)]) {
      case ColumnRole::Ignored: break;
      case ColumnRole::Draw: shape.DrawColumn = c; break;
      case ColumnRole::Date:
        if (shape.DateColumn >= 0)
          return Ambiguity(how + "two date columns, " + name(shape.DateColumn) + " and " + name(c));
        shape.DateColumn = c;
        break;
      case ColumnRole::Numbers:
        if (shape.NumbersColumn >= 0)
          return Ambiguity(how + "two columns of numbers, " + name(shape.NumbersColumn) + " and " + name(c));
        shape.NumbersColumn = c;
        break;
      case ColumnRole::Number: {
        if (numberOf[static_cast<std::size_t>(c)] > 5)
          return Ambiguity(how + "a number column beyond the fifth, " + name(c) +
                           ": a file of a game that draws more than five numbers cannot be imported");
        auto& slot = shape.NumberColumns[static_cast<std::size_t>(numberOf[static_cast<std::size_t>(c)] - 1)];
        if (slot >= 0)
          return Ambiguity(how + "number " + std::to_string(numberOf[static_cast<std::size_t>(c)]) + " twice, " +
                           name(slot) + " and " + name(c));
        slot = c;
        break;
      }
    }
  }
  int singles = 0;
  for (int c : shape.NumberColumns) singles += c >= 0 ? 1 : 0;
  if (shape.NumbersColumn >= 0 && singles > 0)
    return Ambiguity(how + "both a column of all numbers, " + name(shape.NumbersColumn) + ", and single number columns");
  if (shape.DateColumn < 0 && shape.DrawColumn < 0) return Missing(how + "no date column");
  if (shape.NumbersColumn < 0 && singles == 0) return Missing(how + "no column of numbers");
  if (shape.NumbersColumn < 0 && singles < 5) return Missing(how + std::to_string(singles) + " of the five number columns");
  return {};
}

// One or two digits: a number column even when its value is out of range, so that the row
// names the bad number instead of the columns being unknown.
bool LooksLikeANumber(std::string_view field) {
  return !field.empty() && field.size() <= 2 && field.find_first_not_of("0123456789") == std::string_view::npos;
}

// Why the line holds a date that no form reads although it is meant as one, or "".
std::string MisreadDate(const CsvFields& fields, char delimiter) {
  if (auto cut = LongDateCutAtComma(fields, delimiter); !cut.empty()) return cut;
  for (const auto field : fields)
    if (auto twoDigits = TwoDigitYearProblem(field); !twoDigits.empty()) return twoDigits;
  return {};
}

// Five number fields or one field of five numbers: a line of data, not a header, whatever
// its date looks like.
bool HoldsNumbers(const CsvFields& fields) {
  int singles = 0;
  for (const auto field : fields) {
    std::array<std::string_view, 5> parts;
    if (SplitNumberSet(field, parts) &&
        std::all_of(parts.begin(), parts.end(), [](std::string_view part) { return LooksLikeANumber(part); }))
      return true;
    singles += LooksLikeANumber(field) ? 1 : 0;
  }
  return singles >= 5;
}

// Which roles a first line without a header gives its fields: one date and five numbers,
// as five fields or one; the reason they cannot be told, or "".
ColumnsProblem GuessColumns(CsvShape& shape, const CsvFields& fields, std::vector<int>& numberOf) {
  int dates = 0, singles = 0, sets = 0, others = 0;
  shape.Roles.assign(fields.size(), ColumnRole::Ignored);
  numberOf.assign(fields.size(), 0);
  for (std::size_t c = 0; c < fields.size(); ++c) {
    std::array<std::string_view, 5> parts;
    if (DateFormOf(fields[c])) {
      shape.Roles[c] = ColumnRole::Date;
      ++dates;
    } else if (LooksLikeANumber(fields[c])) {
      shape.Roles[c] = ColumnRole::Number;
      numberOf[c] = ++singles;
    } else if (SplitNumberSet(fields[c], parts)) {
      shape.Roles[c] = ColumnRole::Numbers;
      ++sets;
    } else {
      ++others;
    }
  }
  if (dates == 0) return Missing("the file has no header and its first line holds no date");
  if (dates == 1 && others == 0 && ((singles == 5 && sets == 0) || (singles == 0 && sets == 1))) return {};
  if (dates == 1 && others == 0 && sets == 0 && singles < 5)
    return Missing("the first line holds a date and only " + std::to_string(singles) + " numbers");
  if (dates == 1 && others == 0 && sets == 0 && singles > 5)
    return Ambiguity("the first line holds a date and " + std::to_string(singles) +
                     " numbers, not five: a file of a game that draws more than five numbers cannot be imported");
  if (dates > 1) return Ambiguity("the file has no header and its first line holds two dates: the columns cannot be told apart");
  return Ambiguity("the file has no header and the columns of its first line cannot be told apart (" +
         std::to_string(dates) + " dates, " + std::to_string(singles) + " single numbers, " +
         std::to_string(others) + " other fields)");
}

// The roles of a --columns list; the reason it cannot be read, or "".
std::string ReadColumnsOption(std::string_view columns, CsvShape& shape, std::vector<int>& numberOf) {
  CsvFields names;
  if (auto bad = SplitCsvFields(columns, ',', names); !bad.empty()) return "--columns: " + bad;
  shape.Roles.clear();
  numberOf.clear();
  for (const auto name : names) {
    int number = 0;
    ColumnRole role = ColumnRole::Ignored;
    if (name == "date") role = ColumnRole::Date;
    else if (name == "numbers") role = ColumnRole::Numbers;
    else if (name == "draw") role = ColumnRole::Draw;
    else if (name.size() == 2 && name[0] == 'n' && name[1] >= '1' && name[1] <= '5') {
      role = ColumnRole::Number;
      number = name[1] - '0';
    } else if (name != "-")
      return "--columns: '" + Shown(name) + "' is not a column name (date, numbers, n1..n5, draw or -)";
    shape.Roles.push_back(role);
    numberOf.push_back(number);
  }
  return {};
}

}  // namespace

std::string LongDateCutAtComma(const CsvFields& fields, char delimiter) {
  if (delimiter != ',') return {};
  std::string joined;
  for (std::size_t c = 0; c + 1 < fields.size(); ++c) {
    joined.assign(fields[c]).append(", ").append(fields[c + 1]);
    if (DateFormOf(joined) == DateForm::Long)
      return "the date '" + Shown(joined, 32) + "' is cut in two at its comma, which also separates the fields; put the "
             "date in quotes or separate the fields by semicolons or tabs";
  }
  return {};
}

bool SplitNumberSet(std::string_view field, std::array<std::string_view, 5>& parts) {
  std::size_t count = 0, at = 0;
  auto separator = [](char c) { return c == ' ' || c == '-' || c == '\t'; };
  while (at < field.size()) {
    while (at < field.size() && separator(field[at])) ++at;
    if (at >= field.size()) break;
    std::size_t end = at;
    while (end < field.size() && !separator(field[end])) ++end;
    if (count == parts.size()) return false;
    parts[count++] = field.substr(at, end - at);
    at = end;
  }
  return count == parts.size();
}

std::string CsvShape::Understood() const {
  std::string text = "read " + std::to_string(Roles.size()) + (Roles.size() == 1 ? " column: " : " columns: ");
  bool first = true, numbersSaid = false;
  auto add = [&](const std::string& part) {
    if (!first) text += ", ";
    text += part;
    first = false;
  };
  for (std::size_t c = 0; c < Roles.size(); ++c) {
    switch (Roles[c]) {
      case ColumnRole::Draw: add("draw index"); break;
      case ColumnRole::Date: add("date (" + std::string(DateFormName(Dates)) + ")"); break;
      case ColumnRole::Numbers:
        add(Numbers == NumbersForm::Dashes ? "numbers (one field, dashes)" : "numbers (one field, blanks)");
        break;
      case ColumnRole::Number:
        if (!numbersSaid) add("numbers (five fields)");
        numbersSaid = true;
        break;
      case ColumnRole::Ignored:
        add(Header ? "ignored (" + Shown(Names[c]) + ")" : "ignored");
        break;
    }
  }
  text += Header ? "; a header line, fields separated by " : "; no header line, fields separated by ";
  text += DelimiterName(Delimiter);
  return text;
}

ShapeFinding FindCsvShape(const std::vector<CsvLine>& lines, std::string_view columns) {
  ShapeFinding found;
  auto& shape = found.Shape;
  const auto& first = lines.front();
  shape.Delimiter = ChooseDelimiter(first.Text);
  CsvFields fields;
  if (auto bad = SplitCsvFields(first.Text, shape.Delimiter, fields); !bad.empty()) {
    found.Problem = bad;
    return found;
  }
  // An ambiguous file asks for --columns; one in no known shape also says what is expected.
  auto refuse = [&](const ColumnsProblem& problem) {
    found.Problem = problem.Why + "; " + (problem.Ambiguous ? "" : "expected " + std::string(kExpectedShape) + "; or ") +
                    kColumnsHint;
    return found;
  };

  std::vector<int> numberOf(fields.size(), 0);
  const bool ownHeader = first.Text == kCsvHeader || first.Text == kCsvHeaderWithoutDate;
  if (!columns.empty()) {
    if (auto bad = ReadColumnsOption(columns, shape, numberOf); !bad.empty()) {
      found.Problem = bad;
      found.ProblemLine = 0;
      return found;
    }
    if (shape.Roles.size() > fields.size())
      return refuse(Missing("--columns names " + std::to_string(shape.Roles.size()) + " columns, the first line has " +
                            std::to_string(fields.size())));
    shape.Roles.resize(fields.size(), ColumnRole::Ignored);
    numberOf.resize(fields.size(), 0);
    if (auto bad = PlaceColumns(shape, numberOf, false); !bad.Why.empty()) return refuse(Missing(bad.Why));
    const int key = shape.DateColumn >= 0 ? shape.DateColumn : shape.DrawColumn;
    const auto keyField = fields[static_cast<std::size_t>(key)];
    shape.Header = shape.DateColumn >= 0 ? !DateFormOf(keyField)
                                          : keyField.empty() || keyField.find_first_not_of("0123456789") != std::string_view::npos;
    if (shape.Header) shape.Names = fields.Strings();
  } else if (ownHeader) {
    shape.Header = true;
    shape.Names = fields.Strings();
    for (std::size_t c = 0; c < fields.size(); ++c) {
      const auto name = fields[c];
      shape.Roles.push_back(name == "draw" ? ColumnRole::Draw : name == "date" ? ColumnRole::Date : ColumnRole::Number);
      numberOf[c] = shape.Roles.back() == ColumnRole::Number ? name[1] - '0' : 0;
    }
    (void)PlaceColumns(shape, numberOf, true);
  } else {
    bool anyDate = false;
    for (const auto field : fields) anyDate = anyDate || DateFormOf(field).has_value();
    // A line of data whose date has a two-digit year or is cut at its comma is no header: say
    // what is wrong with its date.
    if (auto bad = MisreadDate(fields, shape.Delimiter); !anyDate && !bad.empty()) {
      found.Problem = bad;
      found.ProblemLine = first.Number;
      return found;
    }
    if (!anyDate && HoldsNumbers(fields))
      return refuse(Missing("the first line holds numbers but no date of the forms YYYY-MM-DD, MM/DD/YYYY or Weekday "
                            "Month D, YYYY"));
    shape.Header = !anyDate;
    if (shape.Header) {
      shape.Names = fields.Strings();
      for (std::size_t c = 0; c < fields.size(); ++c) shape.Roles.push_back(RoleOfName(fields[c], numberOf[c]));
      if (auto bad = PlaceColumns(shape, numberOf, true); !bad.Why.empty()) return refuse(bad);
    } else {
      if (auto bad = GuessColumns(shape, fields, numberOf); !bad.Why.empty()) return refuse(bad);
      (void)PlaceColumns(shape, numberOf, false);
    }
  }

  // The forms come from the first data line; every later line must use the same ones.
  const std::size_t dataIndex = shape.Header ? 1 : 0;
  if (dataIndex >= lines.size()) return found;  // a header alone: nothing to import
  const auto& data = lines[dataIndex];
  if (auto bad = SplitCsvFields(data.Text, shape.Delimiter, fields); !bad.empty() || fields.size() != shape.Roles.size())
    return found;  // the line itself is refused with its reason
  found.ProblemLine = data.Number;
  if (shape.DateColumn >= 0) {
    const auto date = fields[static_cast<std::size_t>(shape.DateColumn)];
    const auto form = ownHeader ? std::optional<DateForm>(DateForm::Iso) : DateFormOf(date);
    if (!form) {
      found.Problem = TwoDigitYearProblem(date);
      if (!found.Problem.empty()) return found;
      found.Problem = "date '" + Shown(date) + "' is in none of the forms YYYY-MM-DD, MM/DD/YYYY, Weekday Month D, YYYY";
      return found;
    }
    shape.Dates = *form;
  }
  if (shape.NumbersColumn >= 0)
    shape.Numbers = fields[static_cast<std::size_t>(shape.NumbersColumn)].find('-') != std::string_view::npos
                        ? NumbersForm::Dashes
                        : NumbersForm::Blanks;
  return found;
}

}  // namespace kelvask
