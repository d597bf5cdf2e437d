/*
 * Turns a list of draws into complete results texts that differ in column order, date style,
 * separators, quoting and line endings. A caller walks the table from ResultShapes(), passes its
 * rows to an entry's Write and can compare what an import reports with Understood. The rows carry
 * no dates: each writer derives them from the draw index through the calendar. Rows are expected
 * oldest first, because the newest-first shapes merely reverse them and nothing here sorts.
 */
#pragma once
// The shapes official results come in, each as a writer of the same draws: the import tests
// read every shape back, the benchmark times them, and docs/ holds one example of each.

#include <cstdio>
#include <string>
#include <vector>

#include "history/Calendar.h"
#include "history/DrawCsv.h"

namespace kelvask {

struct ResultRow {
  int Draw;
  DrawRecord Record;
};

struct ResultShape {
  const char* Name;       // also the example file's name: docs/results-<Name>.csv (export: example-results.csv)
  const char* Understood; // what the import says it read
  // A plain function pointer, so the table's lambdas must stay without captures.
  std::string (*Write)(const std::vector<ResultRow>& rows);
};

namespace shapes {

// Pads to at least two digits: 4 gives "04", 35 stays "35".
inline std::string Two(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// Draw 0, on 1992-04-11, gives "04/11/1992" padded and "4/11/1992" unpadded.
inline std::string UsDate(int draw, bool padded) {
  const auto d = DateOfDraw(draw);
  return (padded ? Two(d.Month) : std::to_string(d.Month)) + "/" + (padded ? Two(d.Day) : std::to_string(d.Day)) +
         "/" + std::to_string(d.Year);
}

// With the file's field separator as `between` the numbers become five fields; with another
// character they stay one field. 1, 9, 17, 34, 35 joined by "-" and padded give "01-09-17-34-35".
inline std::string Joined(const DrawRecord& r, const std::string& between, bool padded) {
  std::string text;
  for (auto n : r.Numbers) {
    // Every number adds at least one character, so the text is empty only before the first one.
    if (!text.empty()) text += between;
    text += padded ? Two(n) : std::to_string(n);
  }
  return text;
}

// Newest first, as lotteries publish them.
inline std::vector<ResultRow> NewestFirst(std::vector<ResultRow> rows) { return {rows.rbegin(), rows.rend()}; }

}  // namespace shapes

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
inline const std::vector<ResultShape>& ResultShapes() {
  using namespace shapes;
  static const std::vector<ResultShape> all = {
      {"export", "read 7 columns: draw index, date (YYYY-MM-DD), numbers (five fields); a header line, fields separated by commas",
       [](const std::vector<ResultRow>& rows) {
         std::string text = std::string(kCsvHeader) + "\n";
         // The only shape whose draw index is read back; the others leave the date to identify the
         // draw.
         for (const auto& r : rows) text += std::to_string(r.Draw) + "," + IsoDateOfDraw(r.Draw) + "," + Joined(r.Record, ",", false) + "\n";
         return text;
       }},
      {"iso-header", "read 6 columns: date (YYYY-MM-DD), numbers (five fields); a header line, fields separated by commas",
       [](const std::vector<ResultRow>& rows) {
         std::string text = "Date,N1,N2,N3,N4,N5\n";
         for (const auto& r : NewestFirst(rows)) text += IsoDateOfDraw(r.Draw) + "," + Joined(r.Record, ",", false) + "\n";
         return text;
       }},
      {"iso-plain", "read 6 columns: date (YYYY-MM-DD), numbers (five fields); no header line, fields separated by commas",
       [](const std::vector<ResultRow>& rows) {
         std::string text;
         for (const auto& r : rows) text += IsoDateOfDraw(r.Draw) + "," + Joined(r.Record, ",", false) + "\n";
         return text;
       }},
      {"us-dashes", "read 3 columns: date (MM/DD/YYYY), numbers (one field, dashes), ignored (Jackpot); a header line, fields separated by commas",
       [](const std::vector<ResultRow>& rows) {
         std::string text = "Draw Date,Winning Numbers,Jackpot\r\n";
         // The jackpot holds a comma, so its quotes keep it from splitting into two fields.
         for (const auto& r : NewestFirst(rows))
           text += UsDate(r.Draw, true) + "," + Joined(r.Record, "-", true) + ",\"$100,000\"\r\n";
         return text;
       }},
      {"us-semicolons", "read 6 columns: date (MM/DD/YYYY), numbers (five fields); no header line, fields separated by semicolons",
       [](const std::vector<ResultRow>& rows) {
         std::string text;
         for (const auto& r : NewestFirst(rows)) text += UsDate(r.Draw, false) + ";" + Joined(r.Record, ";", false) + "\n";
         return text;
       }},
      {"long-quoted", "read 4 columns: ignored (Draw #), date (Weekday Month D, YYYY), numbers (one field, blanks), ignored (Jackpot); a header line, fields separated by commas",
       [](const std::vector<ResultRow>& rows) {
         std::string text = "\"Draw #\",\"Date\",\"Numbers\",\"Jackpot\"\n";
         for (const auto& r : NewestFirst(rows)) {
           // Adding 9000 makes this number differ from the draw index (draw 0 is written as 9000),
           // so an import that took the column for the index would be wrong.
           text += '"' + std::to_string(9000 + r.Draw);
           text += "\",\"" + DateText(r.Draw) + "\",\"" + Joined(r.Record, " ", false) + "\",\"100000\"\n";
         }
         return text;
       }},
      {"long-tabs", "read 7 columns: date (Weekday Month D, YYYY), numbers (five fields), ignored (Jackpot); a header line, fields separated by tabs",
       [](const std::vector<ResultRow>& rows) {
         std::string text = "Date\tBall 1\tBall 2\tBall 3\tBall 4\tBall 5\tJackpot\n";
         // The long date's comma needs no quotes here, since tabs separate the fields.
         for (const auto& r : rows) text += DateText(r.Draw) + "\t" + Joined(r.Record, "\t", true) + "\t100000\n";
         return text;
       }},
      {"iso-semicolons-quoted", "read 2 columns: date (YYYY-MM-DD), numbers (one field, dashes); no header line, fields separated by semicolons",
       [](const std::vector<ResultRow>& rows) {
         std::string text;
         for (const auto& r : NewestFirst(rows)) {
           text += '"' + IsoDateOfDraw(r.Draw);
           // Date and numbers both contain dashes; only the semicolon divides them.
           text += "\";\"" + Joined(r.Record, "-", true) + "\"\r\n";
         }
         return text;
       }},
  };
  return all;
}

}  // namespace kelvask
