/*
 * Builds the report as one HTML string, appended section by section in page order. The
 * walk-forward test and the fairness figures are computed before the sections that show them,
 * because their verdicts stand at the top. Pictures are rendered from named scenes, encoded as PNG
 * and embedded as base64 by one writer, which also counts the steps reported to the progress
 * callback. A failure in the walk-forward test or in a picture ends the build with false and a
 * reason, and the text built so far is then incomplete.
 */
#include "app/report/ReportPage.h"

#include <algorithm>
#include <boost/archive/iterators/base64_from_binary.hpp>
#include <boost/archive/iterators/transform_width.hpp>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/catalog/PngWriter.h"
#include "app/catalog/Scenes.h"
#include "history/Calendar.h"
#include "statistics/backtest/FairnessText.h"
#include "statistics/backtest/HistoryFairness.h"
#include "statistics/backtest/BlindTest.h"
#include "statistics/backtest/WalkForwardText.h"

namespace kelvask {
namespace {

// Works on one character at a time, so the ampersands it writes are not escaped again; calling it
// twice on the same text would show the entities themselves. Apostrophes pass unchanged, so the
// result belongs in element text or in an attribute with double quotes, like the alt text of a
// picture.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The Boost iterators regroup the 8-bit bytes into 6-bit values and map each to its base64
// character, but they add no padding.
std::string Base64(const std::string& bytes) {
  using namespace boost::archive::iterators;
  using Encoder = base64_from_binary<transform_width<std::string::const_iterator, 6, 8>>;
  std::string text(Encoder(bytes.begin()), Encoder(bytes.end()));
  // Pads to a multiple of four characters. For 4 bytes, 4 % 3 is 1, so two signs are added to the
  // 6 characters; for 6 bytes the inner result is 3, and the outer remainder turns it into none.
  text.append((3 - bytes.size() % 3) % 3, '=');
  return text;
}

// The format must take exactly one double. Text longer than 63 characters would be cut, not
// overflow the buffer.
std::string Fixed(double v, const char* format = "%.3f") {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, v);
  return buffer;
}

// One view of the report, as `render` would draw it.
struct ReportView {
  // Must be a name that RenderScene accepts, or the whole report fails at this view.
  const char* Scene;
  const char* Title;
  // Used as it stands for the plain picture, and copied with Chance set for the one beside it.
  SceneOptions Options;
};

// The order here is the order on the page. The step total is taken from the size of this list, so
// a view added here is counted without another change: nine views make 18 pictures.
std::vector<ReportView> ReportViews() {
  return {{"frequency", "Frequency Analyzer, last 208 draws", {}},
          {"regression", "Regression Analyzer", {}},
          {"conjunction", "Conjunction Analyzer", {}},
          {"overdue", "'OVERDUE' Chart", {}},
          {"patterns", "Patterns", {}},
          {"skipping", "Skipping Habit Table", {}},
          {"freqchart", "Frequency Chart to the newest draw", {}},
          {"trend", "Trend Graph", {}},
          {"random", "Random Numbers Generator", {}}};
}

class PageWriter {
 public:
  // Keeps a reference to the callback, so the callback must outlive the writer.
  PageWriter(const ReportProgress& progress, int total) : progress_(progress), total_(total) {}

  // The picture as an <img>, or false with `error`.
  bool Picture(const std::string& scene, const SceneOptions& options, const DrawHistory& history,
               const std::string& alt, std::string& html, std::string& error) {
    // Announced before rendering, so a picture that fails has already been counted.
    Step("drawing " + scene);
    const SceneResult result = RenderScene(scene, options, history);
    std::string png;
    if (!result.Ok) {
      error = scene + ": " + result.Error;
      return false;
    }
    // Nothing is appended to the page until the picture has been both rendered and encoded. A
    // figure element the caller opened before the call does stay in the text on failure.
    if (!EncodePng(result.Picture, png, error)) return false;
    html += "<img width=\"640\" height=\"440\" alt=\"" + Escape(alt) + "\" src=\"data:image/png;base64," + Base64(png) +
            "\">";
    return true;
  }
  void Step(const std::string& doing) {
    if (progress_) progress_(doing, done_, total_);
    // Counts even when no callback is set. The callback gets the value from before the increment,
    // so the first step reports 0 done and the last reports one less than the total; a caller that
    // wants to show completion does so after the build returns.
    ++done_;
  }

 private:
  const ReportProgress& progress_;
  int total_;
  int done_ = 0;
};

// The grid column is the picture's 640 pixels plus 5 of padding and 1 of border on both sides, 652
// in all. Two columns and the 16-pixel gap take 1320, which fits the body's 1340, so on a wide
// screen a view and its chance picture stand side by side. Changing the picture size or the
// figure's padding means changing these widths too.
constexpr const char* kStyle = R"(
body { font-family: "Liberation Sans", Arial, sans-serif; margin: 2em auto; max-width: 1340px; color: #111;
       background: #fff; line-height: 1.4; }
h1 { font-size: 1.6em; margin-bottom: 0.2em; } h2 { border-bottom: 2px solid #800080; padding-bottom: 0.1em; }
ul.verdict { list-style: none; } .verdict { font-size: 1.2em; font-weight: bold; padding: 0.5em 0.8em; border-left: 6px solid #800080;
           background: #f3e9f3; }
.views { display: grid; grid-template-columns: repeat(auto-fill, 652px); gap: 16px; }
figure { margin: 0; border: 1px solid #999; padding: 5px; background: #c0c0c0; }
figcaption { font-size: 0.9em; padding: 0.3em 0; }
img { display: block; image-rendering: pixelated; }
table { border-collapse: collapse; font-variant-numeric: tabular-nums; }
th, td { border: 1px solid #bbb; padding: 0.2em 0.6em; text-align: right; white-space: nowrap; }
th:first-child, td:first-child { text-align: left; white-space: normal; }
tr.chance td { color: #555; font-style: italic; }
tr.best td { background: #fff3c4; font-weight: bold; }
dl.facts { display: grid; grid-template-columns: max-content auto; gap: 0.2em 1em; }
dl.facts dt { font-weight: bold; } dl.facts dd { margin: 0; }
details { margin-top: 1em; } summary { cursor: pointer; font-weight: bold; }
)";

// " --history NAME" for a command on the page, quoted for the shell where it must be, and
// nothing for the stored history, the default.
std::string HistoryArgument(const std::string& name) {
  if (name == "stored") return "";
  // The cast matters: isalnum is undefined for a negative char, which bytes beyond ASCII can be.
  const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("._/:+-").find(c) != std::string_view::npos;
  });
  std::string quoted = "'";
  // A single-quoted shell string can't hold an apostrophe, so each one closes the quote, adds an
  // escaped apostrophe and opens the quote again: it's becomes 'it'\''s'.
  for (char c : name) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  // Shell quoting comes first and HTML escaping last, so the reader copies the shell form from the
  // page. Callers insert the result without escaping it again.
  return " --history " + Escape(plain ? name : quoted + "'");
}

// Returns finished markup, with the journal's own texts already escaped. A null list means that no
// journal is kept, while an empty one means a journal without changes, and the two get different
// sentences.
std::string ChangesText(const ReportHistory& about) {
  if (!about.Changes) return "no journal: only the stored history keeps one";
  if (about.Changes->empty()) return "none yet: the history holds the draws it was created with";
  // The count covers the whole journal, the list perhaps just its newest part. With 50 changes and
  // 20 listed it reads "50 changes, the newest 20:"; with all of them listed the middle part is
  // dropped.
  std::string html = std::to_string(about.ChangeCount) + (about.ChangeCount == 1 ? " change" : " changes") +
                     (about.ChangeCount > static_cast<int>(about.Changes->size()) ? ", the newest " +
                                                                                         std::to_string(about.Changes->size()) + ":"
                                                                                   : ":") +
                     "<ul>";
  for (const ChangeEntry& change : *about.Changes) {
    html += "<li>" + std::to_string(change.Number) + ". " + Escape(change.Time) + ", " + Escape(change.Program) + ": " +
            Escape(ChangeTitle(change)) + " (" + std::to_string(change.DrawsTouched) +
            (change.DrawsTouched == 1 ? " draw" : " draws");
    for (const DrawChange& draw : change.Draws)
      html += "; draw " + std::to_string(draw.Draw) + ": " + Escape(DrawRecordText(draw.Before)) + " &rarr; " +
              Escape(DrawRecordText(draw.After));
    html += ")</li>";
  }
  return html + "</ul>";
}

std::string HistorySection(const ReportHistory& about) {
  const DrawHistory& h = about.History;
  const std::string& description = about.Description;
  // Draws are indexed from 0, so the newest of 500 is draw 499. The history must hold at least one
  // draw.
  const int newest = h.TotalDraws() - 1;
  std::string numbers;
  // Each number brings its own leading space, which is why the colon before them below has none
  // after it.
  for (auto n : h.Archive(newest).Numbers) numbers.append(" ").append(std::to_string(n));
  std::string html = "<h2 id=\"history\">The history</h2>\n<dl class=\"facts\">";
  html += "<dt>Draws</dt><dd>" + Escape(description) + ": " + std::to_string(h.TotalDraws()) + " draws</dd>";
  html += "<dt>First draw</dt><dd>" + Escape(DateText(0)) + "</dd>";
  html += "<dt>Newest draw</dt><dd>" + Escape(DateText(newest)) + ":" + numbers + "</dd>";
  html += "<dt>Changes</dt><dd>" + ChangesText(about) + "</dd>";
  html += "</dl>\n";
  return html;
}

// The whole-history tests of the statistics layer, one row each, and the verdict over them.
std::string FairnessSection(const DrawHistory& history, std::string& verdict) {
  const FairnessFigures f = FairnessOfDraws(history.Archive());
  const auto rows = FairnessRows(f);
  // Taken from the same rows the table prints, so verdict and table can't disagree. It goes back
  // to the caller unescaped, to be repeated at the top of the page.
  verdict = FairnessVerdict(rows);
  std::string html = "<h2 id=\"fairness\">Does it look like a fair machine?</h2>\n<p class=\"verdict\">" +
                     Escape(verdict) + "</p>\n";
  html += "<table><tr><th>test</th><th>found</th><th>a fair machine gives</th><th>p</th><th>verdict</th></tr>\n";
  for (const FairnessRow& row : rows)
    html += "<tr><td>" + Escape(row.Test) + "</td><td>" + Escape(row.Found) + "</td><td>" + Escape(row.Chance) +
            "</td><td>" + Escape(PText(row.P)) + "</td><td>" + Escape(ChanceVerdict(row.P)) + "</td></tr>\n";
  html += "</table>\n<p>" + Escape(PowerSentence(f)) +
          " Several tests are run, so one in twenty of them is expected to look rare by luck alone.</p>\n";
  return html;
}

std::string WalkForwardSection(const WalkForwardTest& test) {
  std::string html = "<h2 id=\"walk-forward\">Would it have worked? The walk-forward test</h2>\n";
  html += "<p class=\"verdict\">" + Escape(WalkVerdict(test)) + "</p>\n";
  html += "<p>Every rule picks five numbers for each draw from draw " + std::to_string(test.From) + " (" +
          Escape(DateText(test.From)) + ") to the newest, from the draws before it only. Whatever the rule, a fair "
          "machine's draws match a pick 0.714 times a draw (5 &times; 5/35); the chance rows give how many draws "
          "it would give each count of matches. p is how often a fair machine gives a mean at least as high.</p>\n";
  html += "<p>" + Escape(WalkBestLine(test)) + "</p>\n";
  html += "<table><tr><th>rule/window</th><th>tested</th><th>mean</th><th>95% interval</th>";
  // Six columns, for 0 to 5 matches. The expected counts and the histogram of a result must have
  // six entries as well, or the rows no longer line up with these headings.
  for (int m = 0; m <= 5; ++m) html += "<th>" + std::to_string(m) + " matched</th>";
  html += "<th>p</th></tr>\n";
  // No result can have tested -1 draws, so the first one always gets a chance row above it.
  int chanceShownFor = -1;
  for (std::size_t i = 0; i < test.Results.size(); ++i) {
    const WalkResult& r = test.Results[i];
    // The expected counts depend on how many draws were tested, so a new chance row is due when
    // that number differs from the previous result's. Tested counts of 300, 300 and 280 give
    // chance rows before the first and the third. Results with equal counts share a row only if
    // they are neighbours.
    if (r.Tested != chanceShownFor) {
      html += "<tr class=\"chance\"><td>chance</td><td>" + std::to_string(r.Tested) + "</td><td>0.714</td><td></td>";
      for (double e : r.Expected) html += "<td>" + Fixed(e, "%.1f") + "</td>";
      html += "<td></td></tr>\n";
      chanceShownFor = r.Tested;
    }
    html += std::string(i == test.Best ? "<tr class=\"best\">" : "<tr>") + "<td>" + Escape(PairName(r)) + "</td><td>" +
            std::to_string(r.Tested) + "</td><td>" + Fixed(r.Mean) + "</td><td>" + Fixed(r.Low) + " &ndash; " +
            Fixed(r.High) + "</td>";
    for (long long count : r.Histogram) html += "<td>" + std::to_string(count) + "</td>";
    html += "<td>" + Escape(PText(r.P)) + "</td></tr>\n";
  }
  html += "</table>\n";
  return html;
}

// The blind test. The views above picture the real history's newest 208 draws, so the panel's
// four histories end earlier, where the seed says: the real one's pictures then match none
// on the page, and the answer waits behind a deliberate click at the end.
bool BlindSection(const ReportHistory& about, std::uint64_t blindSeed, PageWriter& writer, std::string& html,
                  std::string& error) {
  // This step is announced even when the history turns out too short for the pictures, because the
  // total always includes it.
  writer.Step("making the blind test");
  const std::string command =
      "<code>kelvask-tool blind --seed " + std::to_string(blindSeed) + HistoryArgument(about.Name) + " --out DIR</code>";
  html += "<h2 id=\"blind\">Blind test: which one is real?</h2>\n";
  const OlderBlindSet older = MakeOlderBlindSet(about.History, blindSeed);
  // Too short a history is not an error: the section explains itself and the report goes on.
  if (older.Entries.empty()) {
    html += "<p>A blind test on this page needs draws that no picture above shows: at least " +
            std::to_string(kOlderBlindMinimum) + " draws, and this history holds " +
            std::to_string(about.History.TotalDraws()) + ". " + command +
            " makes one of the whole history as picture files.</p>\n";
    return true;
  }
  // A length, not an index: with 1000 draws the last one shown is draw 999.
  const int end = older.Draws;
  html += "<p>One of A, B, C and D is the first " + std::to_string(end) + " draws of the history above, to " +
          Escape(DateText(end - 1)) + "; the other three are fair machines' histories of the same length. Each "
          "picture shows its history's last 208 draws (from " + Escape(DateText(end - kRingSize)) +
          "), none of them among the newest 208 that the views above show. If the real draws held a pattern worth "
          "following, it would stand out here.</p>\n<p><strong>Try it:</strong> pick the letter you take for the "
          "real draws from these pictures alone, and only then open the answer at the end of the page.</p>\n";
  // Grouped by view and not by letter, so the four histories can be compared in the same view next
  // to one another.
  for (const char* view : kBlindViews) {
    html += "<div class=\"views\">\n";
    for (const BlindEntry& entry : older.Entries) {
      const std::string name = std::string(1, entry.Letter) + ": " + view;
      html += "<figure>";
      if (!writer.Picture(view, {}, entry.History, name, html, error)) return false;
      html += "<figcaption>" + Escape(name) + "</figcaption></figure>\n";
    }
    html += "</div>\n";
  }
  // A details element starts closed, which hides the answer without any script.
  html += "<details><summary>Show which is which</summary><ul>";
  for (const BlindEntry& entry : older.Entries)
    html += "<li>" + std::string(1, entry.Letter) + ": " + Escape(entry.What) + "</li>";
  html += "</ul><p>" + command + " makes a blind test of the whole history as picture files.</p></details>\n";
  return true;
}

}  // namespace

// The page text is replaced, not appended to, once the walk-forward test has succeeded. On false
// the caller should discard it, since it may end in the middle of a section.
bool BuildReportPage(const ReportHistory& about, std::uint64_t blindSeed, const ReportProgress& progress,
                     std::string& html, std::string& error) {
  const DrawHistory& history = about.History;
  const std::string& description = about.Description;
  const auto views = ReportViews();
  // Has to use the same minimum as the making of the blind set; otherwise the announced total and
  // the steps really taken drift apart. Four pictures are drawn for each blind view, one per
  // letter.
  const int blindPictures = history.TotalDraws() >= kOlderBlindMinimum ? static_cast<int>(4 * kBlindViews.size()) : 0;
  // The fixed three are the walk-forward test, the fairness test and the making of the blind test.
  // A new Step call elsewhere needs its share here.
  const int total = 3 + static_cast<int>(2 * views.size()) + blindPictures;
  PageWriter writer(progress, total);

  writer.Step("playing the walk-forward test");
  WalkForwardTest test;
  // A history shorter than the default start is tested on its newest draw alone: with 150 draws
  // the test starts at draw 149.
  if (!RunWalkForward(history.Archive(), std::min(kDefaultWalkStart, history.TotalDraws() - 1), test,
                      error))
    return false;

  html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<title>Kelvask report</title>\n<style>" +
         std::string(kStyle) + "</style>\n</head>\n<body>\n";
  html += "<h1>Kelvask report</h1>\n<p>" + Escape(description) + ", " + std::to_string(history.TotalDraws()) +
          " draws to " + Escape(DateText(history.TotalDraws() - 1)) +
          ". Every figure below is computed from these draws; every picture is what the program's window shows.</p>\n";
  writer.Step("testing the history's fairness");
  std::string fairVerdict;
  // Built ahead of its place, because the list at the top needs the verdict this call fills in.
  // The section itself is appended after the history.
  const std::string fairness = FairnessSection(history, fairVerdict);
  html += "<ul class=\"verdict\"><li>Fairness: " + Escape(fairVerdict) + "</li><li>Walk-forward test: " +
          Escape(WalkVerdict(test)) + "</li></ul>\n";
  html += HistorySection(about);
  html += fairness;
  html += WalkForwardSection(test);

  html += "<h2 id=\"views\">The views, and what chance gives</h2>\n<p>Each window as the program shows it, "
          "beside the same window with \"Show What Chance Gives\" checked: the ranges a fair machine's figures "
          "keep to 95 times in 100.</p>\n<div class=\"views\">\n";
  for (const ReportView& view : views) {
    // A copy, so that the plain picture keeps the view's own options.
    SceneOptions withChance = view.Options;
    withChance.Chance = true;
    const std::string chanceTitle = std::string(view.Title) + ", with what chance gives";
    html += "<figure>";
    if (!writer.Picture(view.Scene, view.Options, history, view.Title, html, error)) return false;
    html += "<figcaption>" + Escape(view.Title) + "</figcaption></figure>\n<figure>";
    if (!writer.Picture(view.Scene, withChance, history, chanceTitle, html, error)) return false;
    html += "<figcaption>" + Escape(chanceTitle) + "</figcaption></figure>\n";
  }
  html += "</div>\n";

  if (!BlindSection(about, blindSeed, writer, html, error)) return false;
  html += "</body>\n</html>\n";
  return true;
}

}  // namespace kelvask
